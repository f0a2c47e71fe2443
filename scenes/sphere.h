// A sphere grid drawn as one batch of textured, lit quads, closed at the poles by cones
// that meet in two apex points on the y axis.
#pragma once
#include <cstdint>
#include <vector>

#include "render/math.h"

// grid: makeSphereGrid's points for the same segment count (rounded up to even: n columns,
// n / 2 rows). Draws with the bound texture at the current transform, apexes at (0, +-apex, 0).
// Returns false and draws nothing for fewer than 3 segments or a grid of another size.
bool drawTexturedSphereGrid(const std::vector<Vector3>& grid, float apex, uint16_t segments);
