// The players' controls: keys and the mouse on the bar become a pause (told to the music at
// once), or one pending seek or frame step for the next frame; held keys and drags only move
// that one target, so catch-ups never pile up. The bar and the pointer show on any control or
// mouse movement and hide kBarShownMs after the last. Reads musicTime (the frame last drawn).
#include "shell/controls.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/music.h"
#include "render/show_state.h"
#include "shell/seek_bar.h"
#include "shell/timeline.h"

namespace {
constexpr int32_t kNoTarget = -1;

struct {
    bool armed = false;
    bool paused = false;
    KeyEffect pending = KeyEffect::None;  // Seek or Step waiting for the next frame
    int32_t target = kNoTarget;
    int64_t askedAtMs = 0;
    int64_t lastActivityMs = -kBarShownMs;
    bool dragging = false;
    int pointerX = -1, pointerY = -1;
    bool barDrawn = false;       // the last frame drawn while paused had the bar
    bool cursorShown = true;     // what the display was last told
    bool redraw = false;         // paused: something on the bar changed
    int frameWidth = 0, frameHeight = 0;
} controls;

// A held key or a drag moves on from the target still waiting, not from the picture.
int32_t baseTime() { return controls.pending != KeyEffect::None ? controls.target : musicTime; }

void ask(KeyEffect effect, int32_t target, int64_t nowMs) {
    if (controls.pending == KeyEffect::None) controls.askedAtMs = nowMs;
    // A step after a waiting seek is a seek to the step's time (the state is not there yet).
    controls.pending = effect == KeyEffect::Step && controls.pending == KeyEffect::Seek
                           ? KeyEffect::Seek
                           : effect;
    controls.target = std::max(target, 0);
}

void togglePause() {
    controls.paused = !controls.paused;
    musicSetPaused(controls.paused);
    controls.redraw = true;
}

void keyDown(int key, int64_t nowMs) {
    const bool paused = controls.paused;
    const KeyAction action = controlKeyAction(key, baseTime(), paused, displayRefreshPeriodMs());
    if (action.effect == KeyEffect::None) {
        // Other keys are not controls, but ',' and '.' while playing still show the bar.
        if (key != kKeyComma && key != kKeyPeriod) return;
    } else if (action.effect == KeyEffect::TogglePause) {
        togglePause();
    } else {
        ask(action.effect, action.target, nowMs);
    }
    controls.lastActivityMs = nowMs;
}

void pointerSeek(int x, int y, bool anywhere, int64_t nowMs) {
    int width = 0, height = 0;
    displayDrawableSize(&width, &height);
    int32_t t = 0;
    if (width <= 0 || height <= 0 || !seekBarTimeAt(x, y, width, height, anywhere, t)) return;
    controls.dragging = true;
    ask(KeyEffect::Seek, t, nowMs);
}
}  // namespace

KeyAction controlKeyAction(int key, int32_t t, bool paused, double framePeriodMs) {
    const int window = timelineWindow(t);
    switch (key) {
    case kKeySpace:
    case kKeyP:
        return {KeyEffect::TogglePause, t};
    case kKeyLeft:
        return {KeyEffect::Seek, std::max(t - kSeekStepMs, 0)};
    case kKeyRight:
        return {KeyEffect::Seek, t + kSeekStepMs};
    case kKeyPageUp:
        return {KeyEffect::Seek, window > 0 ? timelineWindowStart(window - 1) : 0};
    case kKeyPageDown:
        return {KeyEffect::Seek, window >= 0 && window < 8 ? timelineWindowStart(window + 1)
                                                           : kShowEndMs};
    case kKeyHome:
        return {KeyEffect::Seek, 0};
    case kKeyComma:
        if (!paused) break;
        return {KeyEffect::Seek, std::max(int32_t(std::lround(t - framePeriodMs)), 0)};
    case kKeyPeriod:
        if (!paused) break;
        return {KeyEffect::Step, int32_t(std::lround(t + framePeriodMs))};
    default:
        break;
    }
    return {KeyEffect::None, t};
}

int64_t controlsNowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void controlsArm(bool armed) {
    controls.armed = armed;
    controls.paused = false;
    controls.lastActivityMs = -kBarShownMs;
    controls.pending = KeyEffect::None;
    controls.dragging = false;
}

void controlsMessage(const WindowMessage& message, int64_t nowMs) {
    if (!controls.armed) return;
    switch (message.kind) {
    case WindowMessageKind::KeyDown:
        keyDown(message.key, nowMs);
        break;
    case WindowMessageKind::MouseMove:
        // A window appearing under a still pointer may report it; only a move shows the bar.
        if (message.x == controls.pointerX && message.y == controls.pointerY) break;
        controls.pointerX = message.x;
        controls.pointerY = message.y;
        controls.lastActivityMs = nowMs;
        if (controls.dragging) pointerSeek(message.x, message.y, true, nowMs);
        break;
    case WindowMessageKind::MouseDown:
        controls.lastActivityMs = nowMs;
        pointerSeek(message.x, message.y, false, nowMs);
        break;
    case WindowMessageKind::MouseUp:
        controls.dragging = false;
        break;
    case WindowMessageKind::Activate:
        controls.redraw = true;  // a paused picture is drawn again where the window shows again
        break;
    default:
        break;
    }
}

bool controlsPaused() { return controls.paused; }

bool controlsBarShown(int64_t nowMs) {
    const bool shown = controls.armed && (nowMs - controls.lastActivityMs < kBarShownMs ||
                                          controls.dragging);
    if (shown != controls.cursorShown) {
        controls.cursorShown = shown;
        displayShowCursor(shown);
    }
    return shown;
}

FrameControl controlsTakeFrame(int64_t nowMs) {
    FrameControl frame = {FrameKind::Play, musicTime, controls.askedAtMs};
    const bool barShown = controlsBarShown(nowMs);
    if (controls.pending != KeyEffect::None) {
        frame.kind = controls.target >= kShowEndMs       ? FrameKind::End
                     : controls.pending == KeyEffect::Step ? FrameKind::Step
                                                           : FrameKind::Seek;
        frame.target = controls.target;
        controls.pending = KeyEffect::None;
    } else if (controls.paused) {
        int width = 0, height = 0;
        displayDrawableSize(&width, &height);
        const bool resized = width != controls.frameWidth || height != controls.frameHeight;
        frame.kind = controls.redraw || resized || barShown != controls.barDrawn ? FrameKind::Redraw
                                                                                 : FrameKind::Hold;
    }
    if (frame.kind != FrameKind::Hold) {
        controls.redraw = false;
        controls.barDrawn = barShown;
        displayDrawableSize(&controls.frameWidth, &controls.frameHeight);
    }
    return frame;
}
