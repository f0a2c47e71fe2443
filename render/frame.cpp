// The frame's layout: the 4:3 picture as large as fits, centred, and the capture square that
// scales with it, so the zoom blur reads the same share of the picture's detail at any size.
#include "render/frame.h"

#include <GL/gl.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

namespace {
constexpr int kCaptureEdgeAtOverlayHeight = 512;

// layoutFrame(800, 600), written out so that it is set before any other file's start-up code
// reads it (a computed start value would depend on the order files are initialised in).
FrameLayout current = {kOverlayWidth, kOverlayHeight, 0, 0, kOverlayWidth, kOverlayHeight,
                       kCaptureEdgeAtOverlayHeight};
}  // namespace

FrameLayout layoutFrame(int width, int height) {
    FrameLayout layout{};
    layout.width = std::max(width, 0);
    layout.height = std::max(height, 0);
    // 64-bit products: a frame may be as large as the GL allows.
    const int64_t w = layout.width, h = layout.height;
    int64_t pictureWidth = w, pictureHeight = w * 3 / 4;
    if (pictureHeight > h) {
        pictureHeight = h;
        pictureWidth = h * 4 / 3;
    }
    layout.pictureWidth = int(std::max<int64_t>(pictureWidth, 1));
    layout.pictureHeight = int(std::max<int64_t>(pictureHeight, 1));
    layout.pictureX = std::max(0, (layout.width - layout.pictureWidth) / 2);
    layout.pictureY = std::max(0, (layout.height - layout.pictureHeight) / 2);
    const int64_t edge = (int64_t(layout.pictureHeight) * kCaptureEdgeAtOverlayHeight +
                          kOverlayHeight / 2) / kOverlayHeight;
    layout.captureEdge = int(std::max<int64_t>(edge, 1));
    return layout;
}

void setFrameSize(int width, int height) {
    if (width != current.width || height != current.height) current = layoutFrame(width, height);
}

const FrameLayout& frameLayout() { return current; }

void setPictureViewport() {
    glViewport(current.pictureX, current.pictureY, current.pictureWidth, current.pictureHeight);
}

namespace {
// Digits only, no sign or spaces, at most a million: more is not a frame any GL can draw.
bool parseDimension(const char* begin, const char* end, int& value) {
    if (begin == end || end - begin > 7) return false;
    int64_t number = 0;
    for (const char* c = begin; c != end; ++c) {
        if (!std::isdigit(static_cast<unsigned char>(*c))) return false;
        number = number * 10 + (*c - '0');
    }
    if (number < 1 || number > 1000000) return false;
    value = int(number);
    return true;
}
}  // namespace

bool parseFrameSize(const char* text, int& width, int& height) {
    const char* separator = text ? std::strchr(text, 'x') : nullptr;
    if (!separator) return false;
    int w = 0, h = 0;
    if (!parseDimension(text, separator, w) ||
        !parseDimension(separator + 1, separator + std::strlen(separator), h))
        return false;
    width = w;
    height = h;
    return true;
}
