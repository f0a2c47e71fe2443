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
}  // namespace

void drawLoadingFrame() {
    fitFrameToWindow();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    drawLoadingImage();
}

void drawIntroFrame(int32_t elapsedMs) {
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
    // While the music has not moved yet the quotient has no value: the title shows 0.
    framesPerSecond = musicTime != 0 ? float(frameCount) / musicTime * 1000 : 0.0f;
    updateTitle(musicTime, framesPerSecond);
}

bool showPass() {
    bool done = showEndAsked();
    if (!done && windowActive) done = drawShowFrame(musicPositionMs());
    finishShowPass();
    return done;
}
