// Where a zoom blur can light the frame. Each layer stretches the centred square
// [inset, 1 - inset] of the capture over the frame, so a frame pixel reads, per layer, the 2x2
// texels around one point of the capture; where every texel any layer reads is black, the blur
// is black. From the capture's own pixels this lists the frame rectangles that need the blur
// drawn; the rest can be cleared. Pure arithmetic, no GL.
#pragma once
#include <cstdint>
#include <vector>

struct ScreenRect {
    int x, y, width, height;  // pixels, bottom row 0
};

struct BlurFrame {
    int width, height;  // the frame the layers are stretched over
};

// `capture` holds edge x edge pixels of 4 bytes, bottom row first, the fourth byte ignored.
// The capture texture repeats, so a layer's edge pixels read across the opposite border.
// Returns rectangles, disjoint, in 16-pixel tiles clipped to the frame: none when the whole
// blur is black, one covering the frame when every tile is needed.
std::vector<ScreenRect> blurRects(const uint8_t* capture, int edge, const float* insets,
                                  int layers, BlurFrame frame);
