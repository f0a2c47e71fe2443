// Draws the frame's picture at a fraction of its size and scales it up: swaps the frame layout
// for the small picture's while the offscreen buffer is bound, then restores it. Reads the
// frame layout; leaves the window's buffer bound and the picture's viewport set.
#include "render/scaled_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/picture_buffer.h"
#include "render/frame.h"

namespace {
struct {
    bool checked = false, supported = false;
    bool scaled = false;    // the frame in progress goes through the buffer
    FrameLayout window{};   // the layout the frame was begun with
} state;
}  // namespace

bool scaledPictureAvailable() {
    if (state.checked) return state.supported;
    state.checked = true;
    state.supported = pictureBufferSupported();
    if (!state.supported)
        std::fprintf(stderr, "render scale: the GL driver has no framebuffer objects; the "
                             "picture is drawn at full size\n");
    return state.supported;
}

void scaledPictureSize(int pictureWidth, float scale, int& width, int& height) {
    width = std::max(4, int(std::lround(double(pictureWidth) * double(scale))));
    height = width * 3 / 4;
}

float beginScaledPicture(float scale) {
    state.scaled = false;
    if (scale >= 1 || !scaledPictureAvailable()) return 1;
    scale = std::max(scale, kLowestRenderScale);
    state.window = frameLayout();
    int width = 0, height = 0;
    scaledPictureSize(state.window.pictureWidth, scale, width, height);
    if (width >= state.window.pictureWidth || !pictureBufferBegin(width, height)) return 1;
    state.scaled = true;
    setFrameSize(width, height);
    setPictureViewport();
    return scale;
}

void endScaledPicture() {
    if (!state.scaled) return;
    state.scaled = false;
    const FrameLayout& frame = state.window;
    setFrameSize(frame.width, frame.height);
    pictureBufferEnd(frame.pictureX, frame.pictureY, frame.pictureWidth, frame.pictureHeight,
                     frame.width, frame.height);
    setPictureViewport();
}
