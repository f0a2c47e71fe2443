// The seek bar: a dark strip along the bottom of the picture with the track of the nine scene
// windows, in the overlay's 800x600 units so it keeps its place at any size. Reads the frame's
// layout and the timeline's windows; leaves texturing and depth test on, blending and
// lighting off, and the 90-degree perspective with an identity modelview.
#include "shell/seek_bar.h"

#include <GL/gl.h>

#include <algorithm>

#include "render/frame.h"
#include "render/overlays.h"
#include "shell/timeline.h"

namespace {
constexpr float kTrackLeft = 48, kTrackRight = 776;
constexpr float kTrackBottom = 18, kTrackTop = 24;
constexpr float kStripTop = 42;      // the dark strip behind the bar
constexpr float kHitTop = 54;        // a click this high over the picture's bottom counts
constexpr float kWindowGap = 2;      // between two windows' segments

float trackX(int32_t t) {
    const float along = float(std::clamp(t, 0, kShowEndMs)) / float(kShowEndMs);
    return kTrackLeft + along * (kTrackRight - kTrackLeft);
}

void quad(float left, float bottom, float right, float top) {
    glVertex2f(left, bottom);
    glVertex2f(left, top);
    glVertex2f(right, top);
    glVertex2f(right, bottom);
}

// Each window's segment: the played part in the plates' amber, the rest in their cyan.
void drawTrack(int32_t t) {
    const float position = trackX(t);
    for (int window = 0; window < 9; ++window) {
        const float left = trackX(timelineWindowStart(window)) + (window > 0 ? kWindowGap / 2 : 0);
        const float right = (window < 8 ? trackX(timelineWindowStart(window + 1)) : kTrackRight) -
                            (window < 8 ? kWindowGap / 2 : 0);
        glColor4f(0.35f, 0.75f, 0.85f, 0.45f);
        quad(std::max(left, position), kTrackBottom, right, kTrackTop);
        if (position <= left) continue;
        glColor4f(1.0f, 0.82f, 0.5f, 0.9f);
        quad(left, kTrackBottom, std::min(right, position), kTrackTop);
    }
}

void drawMarker(int32_t t) {
    const float x = trackX(t);
    glColor4f(1, 1, 1, 1);
    quad(x - 2, kTrackBottom - 6, x + 2, kTrackTop + 6);
}

// Two bars while paused (inside the caller's quads), a triangle while playing (after them).
void drawPauseSign() {
    glColor4f(1, 1, 1, 0.9f);
    quad(18, 13, 23, 29);
    quad(28, 13, 33, 29);
}

void drawPlaySign() {
    glColor4f(1, 1, 1, 0.9f);
    glBegin(GL_TRIANGLES);
    glVertex2f(19, 13);
    glVertex2f(19, 29);
    glVertex2f(33, 21);
    glEnd();
}
}  // namespace

void drawSeekBar(int32_t t, bool paused) {
    setPictureViewport();
    setOrtho2D();
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBegin(GL_QUADS);
    glColor4f(0, 0, 0, 0.6f);
    quad(0, 0, kOverlayWidth, kStripTop);
    drawTrack(t);
    drawMarker(t);
    if (paused) drawPauseSign();
    glEnd();
    if (!paused) drawPlaySign();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);
    setPerspective(90);
}

bool seekBarTimeAt(int x, int y, int width, int height, bool anywhere, int32_t& t) {
    const FrameLayout layout = layoutFrame(width, height);
    const float unitsX = float(x - layout.pictureX) * kOverlayWidth / float(layout.pictureWidth);
    const float unitsY =
        float(height - 1 - y - layout.pictureY) * kOverlayHeight / float(layout.pictureHeight);
    if (!anywhere && (unitsY < 0 || unitsY > kHitTop || unitsX < kTrackLeft - 8 ||
                      unitsX > kTrackRight + 8))
        return false;
    const float along = std::clamp((unitsX - kTrackLeft) / (kTrackRight - kTrackLeft), 0.0f, 1.0f);
    t = std::min(int32_t(along * float(kShowEndMs)), kShowEndMs - 1);
    return true;
}
