// Frames of the player that do not depend on how the platform waits or presents.
#include "shell/show_loop.h"

#include <GL/gl.h>

#include "platform/music.h"
#include "render/overlays.h"
#include "render/scaled_picture.h"
#include "render/show_state.h"
#include "shell/timeline.h"
#include "shell/title.h"
#include "shell/window.h"

namespace {
constexpr float kIntroFadePerMs = 0.00033333333f;  // black reaches full cover after 3000 ms
int32_t rateStartMs = 0;  // the music time the title's frame rate counts from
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

bool showEndAsked() {
    WindowMessage message;
    if (displayPollMessage(&message)) {
        if (message.kind == WindowMessageKind::Quit) return true;
        windowProc(message);
    }
    return windowActive && keys[kKeyEscape];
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

bool showPass(int64_t aheadNs) {
    bool done = showEndAsked();
    if (!done && windowActive) done = drawShowFrame(musicPositionMs(aheadNs));
    finishShowPass();
    return done;
}
