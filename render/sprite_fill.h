// Fill an additive sprite can skip: where every texel its filter can reach is exactly black, a
// (GL_SRC_ALPHA, GL_ONE) blend adds zero and leaves the pixel's bytes as they were. A texture's
// non-black box is found once per mip level; per sprite, a scissor is set to the screen box
// of the part of its quad that can sample inside those boxes.
#pragma once
#include <cstdint>

constexpr int kMaxTexelLevels = 16;

// Per mip level (as a box filter builds them from level 0), the inclusive texel box holding
// every non-black texel. levels 0: no box is known and nothing is trimmed.
struct TexelBox {
    int levels = 0;
    int size[kMaxTexelLevels];                   // the level's edge in texels
    int x0[kMaxTexelLevels], x1[kMaxTexelLevels];  // x1 < x0: the level is black
    int y0[kMaxTexelLevels], y1[kMaxTexelLevels];
};

// From the RGB texels of a square power-of-two texture, bottom row first (as uploaded); any
// other shape gives no box. Each coarser level counts a texel as lit where any of the four
// it is made of is, so the boxes hold every texel a box filter can make non-black.
TexelBox texelBoxOf(const uint8_t* rgb, int width, int height);

// With the current modelview, projection and viewport: enables the scissor test over the
// window box of the texture rectangle [u0, u1] x [v0, v1] of the quad whose corners, in order
// (0,0), (1,0), (1,1), (0,1) of texture space, are given in object coordinates, less what
// samples only black texels there. False (scissor left off) when nothing can be trimmed safely.
bool scissorToLitTexels(const TexelBox& box, const float corners[4][3]);
