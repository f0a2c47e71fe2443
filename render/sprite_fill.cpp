// Trims an additive sprite's fill to where its texture can add light. Reads the modelview,
// projection and viewport; leaves the scissor test on with the sprite's box when it returns
// true, untouched otherwise.
#include "render/sprite_fill.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {
// A lod this far above the one computed still finds the box it samples: the GL may estimate
// the texture's scale per 2x2 pixels a little differently from the exact derivatives.
constexpr double kLodMargin = 1;
constexpr double kPixelMargin = 1;  // window pixels around the box, for rounding at its edges

bool isPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

struct Interval {
    double low, high;
};

// The texture coordinates where a bilinear sample of a level reaches a lit texel [a, b]: texel
// i is read for coordinates within one texel of its centre (i + 0.5) / size. A box touching the
// edge may be reached through wrapping from anywhere.
Interval reach(int a, int b, int size) {
    if (a <= 0 || b >= size - 1) return {0, 1};
    return {(a - 0.5) / size, (b + 1.5) / size};
}

struct WindowPoint {
    double x, y, w;
};

WindowPoint toWindow(const float m[16], const float p[16], const int viewport[4], const float v[3]) {
    double eye[4], clip[4];
    for (int r = 0; r < 4; ++r) eye[r] = m[r] * v[0] + m[4 + r] * v[1] + m[8 + r] * v[2] + m[12 + r];
    for (int r = 0; r < 4; ++r)
        clip[r] = p[r] * eye[0] + p[4 + r] * eye[1] + p[8 + r] * eye[2] + p[12 + r] * eye[3];
    return {viewport[0] + (clip[0] / clip[3] + 1) * 0.5 * viewport[2],
            viewport[1] + (clip[1] / clip[3] + 1) * 0.5 * viewport[3], clip[3]};
}
}  // namespace

TexelBox texelBoxOf(const uint8_t* rgb, int width, int height) {
    TexelBox box;
    if (width != height || !isPowerOfTwo(width)) return box;
    int x0 = width, x1 = -1, y0 = height, y1 = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* texel = rgb + (size_t(y) * width + x) * 3;
            if (!texel[0] && !texel[1] && !texel[2]) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    // A coarser texel is lit where any of its four finer ones is: the box halves, rounded out.
    for (int size = width; size >= 1 && box.levels < kMaxTexelLevels; size /= 2) {
        const int k = box.levels++;
        box.size[k] = size;
        box.x0[k] = x0, box.x1[k] = x1, box.y0[k] = y0, box.y1[k] = y1;
        if (x1 >= x0) x0 /= 2, x1 /= 2, y0 /= 2, y1 /= 2;
    }
    return box;
}

bool scissorToLitTexels(const TexelBox& box, const float corners[4][3]) {
    if (box.levels == 0) return false;
    float m[16], p[16];
    int viewport[4];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    glGetFloatv(GL_PROJECTION_MATRIX, p);
    glGetIntegerv(GL_VIEWPORT, viewport);
    WindowPoint q[4];
    double wLow = 1e30, wHigh = -1e30;
    for (int i = 0; i < 4; ++i) {
        q[i] = toWindow(m, p, viewport, corners[i]);
        wLow = std::min(wLow, q[i].w), wHigh = std::max(wHigh, q[i].w);
    }
    // Only a quad parallel to the screen maps texture to window linearly; others are drawn whole.
    if (wLow <= 1e-6 || wHigh > wLow * (1 + 1e-5)) return false;
    const double ux = q[1].x - q[0].x, uy = q[1].y - q[0].y;  // one unit of u in the window
    const double vx = q[3].x - q[0].x, vy = q[3].y - q[0].y;  // one unit of v
    const double det = ux * vy - vx * uy;
    if (std::fabs(det) < 1) return false;
    // Texture units per window pixel along x and y, and the lod the filter picks from them.
    const double perX = std::hypot(vy / det, uy / det), perY = std::hypot(vx / det, ux / det);
    const double lod = std::log2(std::max(perX, perY) * box.size[0]) + kLodMargin;
    const int deepest = std::min(box.levels - 1, lod <= 0 ? 0 : int(std::ceil(lod)));
    Interval u{2, -1}, v{2, -1};
    for (int k = 0; k <= deepest; ++k) {
        if (box.x1[k] < box.x0[k]) continue;
        const Interval ku = reach(box.x0[k], box.x1[k], box.size[k]);
        const Interval kv = reach(box.y0[k], box.y1[k], box.size[k]);
        u = {std::min(u.low, ku.low), std::max(u.high, ku.high)};
        v = {std::min(v.low, kv.low), std::max(v.high, kv.high)};
    }
    if (u.high < u.low) u = v = {0, 0};  // all black: an empty box
    if (u.low <= 0 && u.high >= 1 && v.low <= 0 && v.high >= 1) return false;
    u = {std::max(u.low, 0.0), std::min(u.high, 1.0)};
    v = {std::max(v.low, 0.0), std::min(v.high, 1.0)};
    double xLow = 1e30, xHigh = -1e30, yLow = 1e30, yHigh = -1e30;
    for (double cu : {u.low, u.high})
        for (double cv : {v.low, v.high}) {
            const double x = q[0].x + cu * ux + cv * vx, y = q[0].y + cu * uy + cv * vy;
            xLow = std::min(xLow, x), xHigh = std::max(xHigh, x);
            yLow = std::min(yLow, y), yHigh = std::max(yHigh, y);
        }
    const int left = std::max(0, int(std::floor(xLow - kPixelMargin)));
    const int bottom = std::max(0, int(std::floor(yLow - kPixelMargin)));
    const int right = std::max(left, int(std::ceil(xHigh + kPixelMargin)));
    const int top = std::max(bottom, int(std::ceil(yHigh + kPixelMargin)));
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, right - left, top - bottom);
    return true;
}
