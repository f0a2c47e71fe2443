// Frames of the player that do not depend on how the platform waits or presents.
#include "shell/show_loop.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/music.h"
#include "render/overlays.h"
#include "render/scaled_picture.h"
#include "render/show_state.h"
#include "scenes/opening.h"
#include "shell/catch_up.h"
#include "shell/controls.h"
#include "shell/seek_bar.h"
#include "shell/timeline.h"
#include "shell/title.h"
#include "shell/window.h"

namespace {
constexpr float kIntroFadePerMs = 0.00033333333f;  // black reaches full cover after 3000 ms
int32_t rateStartMs = 0;  // the music time the title's frame rate counts from

std::vector<double> seekDelays;
int64_t seekAskedAtMs = -1;  // the frame drawn last shows a seek asked for then, else -1

// A seek's catch-up runs at the display's rate, so its frame is the one a fixed-clock run at
// that rate draws.
int displayFps() { return std::max(1, int(std::lround(1000 / displayRefreshPeriodMs()))); }
}  // namespace

void drawLoadingFrame() {
    displayPumpMessages();  // a resize reaches the window's size though messages wait
    fitFrameToWindow();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    drawLoadingImage();
}

void drawIntroFrame(int32_t elapsedMs) {
    displayPumpMessages();
    fitFrameToWindow();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    setPerspective(90);
    drawLoadingImage();
    musicTime = elapsedMs;
    fadeScreen(0, 0, 0, musicTime * kIntroFadePerMs, 90);
}

void warmUpFirstFlash(float renderScale) {
    const int32_t shown = musicTime;
    redrawShowFrame(kOpeningFirstFlashMs, renderScale);
    glFinish();
    musicTime = shown;
}

void startShowClock() {
    glEnable(GL_LIGHTING);
    setPerspective(90);
    musicTime = 0;
    restartFrameRate(0);
}

void restartFrameRate(int32_t musicTimeNow) {
    frameCount = 0;
    rateStartMs = musicTimeNow;
}

// Escape is looked at after each message: its press and release may come in one drain.
bool showPollMessages() {
    WindowMessage message;
    while (displayPollMessage(&message)) {
        if (message.kind == WindowMessageKind::Quit) return true;
        windowProc(message);
        if (windowActive && keys[kKeyEscape]) return true;
    }
    return windowActive && keys[kKeyEscape];
}

bool redrawShowFrame(int32_t t, float renderScale) {
    fitFrameToWindow();
    beginScaledPicture(renderScale);
    const bool over = drawFrame(t) == 0;
    endScaledPicture();
    return over;
}

bool drawShowFrame(int32_t t, float renderScale) {
    musicTime = t;
    fitFrameToWindow();
    beginScaledPicture(renderScale);
    const bool over = renderFrame() == 0;
    endScaledPicture();
    return over;
}

void finishShowPass() {
    frameCount += 1;
    // While the music has not moved on from the start or seek the quotient has no value: the
    // title shows 0.
    const int32_t elapsedMs = musicTime - rateStartMs;
    framesPerSecond = elapsedMs > 0 ? float(frameCount) / float(elapsedMs) * 1000 : 0.0f;
    updateTitle(musicTime, framesPerSecond);
}

ShowFrame drawControlledFrame(int32_t clockT, float renderScale) {
    const int64_t now = controlsNowMs();
    const FrameControl control = controlsTakeFrame(now);
    bool over = false;
    seekAskedAtMs = -1;
    switch (control.kind) {
    case FrameKind::Hold:
        return ShowFrame::Held;
    case FrameKind::End:
        return ShowFrame::Over;
    case FrameKind::Play:
        over = drawShowFrame(clockT, renderScale);
        break;
    case FrameKind::Seek:
        // The music restarts once the state is there, so its first sample meets the frame.
        catchUpTo(control.target, displayFps());
        musicSeek(control.target);
        over = drawShowFrame(control.target, renderScale);
        seekAskedAtMs = control.askedAtMs;
        restartFrameRate(control.target);
        break;
    case FrameKind::Step:
        musicSeek(control.target);
        over = drawShowFrame(control.target, renderScale);
        seekAskedAtMs = control.askedAtMs;
        break;
    case FrameKind::Redraw:
        over = redrawShowFrame(musicTime, renderScale);
        break;
    }
    if (!over && controlsBarShown(now)) drawSeekBar(musicTime, controlsPaused());
    return over ? ShowFrame::Over : ShowFrame::Drawn;
}

void noteFramePresented() {
    if (seekAskedAtMs >= 0) seekDelays.push_back(double(controlsNowMs() - seekAskedAtMs));
    seekAskedAtMs = -1;
}

const std::vector<double>& seekDelaysMs() { return seekDelays; }

bool showPass(bool* drew, int64_t aheadNs) {
    *drew = false;
    bool done = showPollMessages();
    if (!done && windowActive) {
        const ShowFrame frame = drawControlledFrame(musicPositionMs(aheadNs));
        done = frame == ShowFrame::Over;
        *drew = frame == ShowFrame::Drawn;
    }
    finishShowPass();
    return done;
}
