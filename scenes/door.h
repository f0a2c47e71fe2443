// An office door: wooden leaf, name plate showing a logo, and a small spherical knob,
// plus the routine that draws a sphere from a precomputed sphere grid.
#pragma once
#include <cstdint>
#include <vector>
#include "render/math.h"

// Draws one door centred on the current origin, front towards +z; the modelview and
// texturing (on) are left as found.
void drawDoor(uint32_t doorTexture, uint32_t plateTexture);

// Emits one quad list of the sphere held in grid (made by makeSphereGrid with this radius
// and segment count). Fewer than 3 segments, or a grid whose size does not match, draws
// nothing and returns false.
bool drawSphereGrid(const std::vector<Vector3>& grid, float radius, int segments);
