// Textured sphere from a latitude/longitude grid: bands between the grid's rows plus a cone
// cap at each pole, the texture wrapped once around (s) and once top to bottom (t).
// Opens and closes its own quad batch; changes no GL state.
#include "scenes/sphere.h"

#include <GL/gl.h>

#include <cstddef>

#include "render/emit.h"

namespace {
struct SphereLayout {
    const Vector3* grid;
    int columns, rows;  // n and h = n / 2
    Vector3 north, south;

    Vector3 at(int row, int column) const { return grid[size_t(row) * columns + column]; }
    float s(int column) const { return float(column) / float(columns); }
    float t(int row) const { return float(row) / float(rows); }
};

// The band from row r down to row r + 1, the last quad closing the seam back to column 0.
void emitBand(const SphereLayout& g, int r) {
    for (int j = 0; j < g.columns; ++j) {
        int jNext = j + 1 == g.columns ? 0 : j + 1;
        float sNext = g.s(j + 1);  // 1 on the seam quad
        emitTexturedQuad(g.at(r, j), g.at(r + 1, j), g.at(r + 1, jNext), g.at(r, jNext),
                         {g.s(j), g.t(r)}, {g.s(j), g.t(r + 1)}, {sNext, g.t(r + 1)},
                         {sNext, g.t(r)});
    }
}

// Two coincident corners at the apex: each cap quad shows as a triangle.
void emitTopCap(const SphereLayout& g, int j, int jNext) {
    emitTexturedQuad(g.at(1, j), g.at(1, jNext), g.north, g.north, {g.s(j), g.t(1)},
                     {g.s(j + 1), g.t(1)}, {g.s(j + 1), 0}, {g.s(j), 0});
}

void emitBottomCap(const SphereLayout& g, int j, int jNext) {
    int last = g.rows - 1;
    emitTexturedQuad(g.at(last, jNext), g.at(last, j), g.south, g.south, {g.s(j + 1), g.t(last)},
                     {g.s(j), g.t(last)}, {g.s(j), 1}, {g.s(j + 1), 1});
}
}  // namespace

bool drawTexturedSphereGrid(const std::vector<Vector3>& grid, float apex, uint16_t segments) {
    int columns = segments + (segments & 1);
    int rows = columns / 2;
    if (segments < 3 || grid.size() != size_t(columns) * size_t(rows)) return false;
    SphereLayout g{grid.data(), columns, rows, vecSet(0, apex, 0), vecSet(0, -apex, 0)};
    glBegin(GL_QUADS);
    for (int r = 1; r <= rows - 2; ++r) emitBand(g, r);
    for (int j = 0; j < columns - 1; ++j) {
        emitTopCap(g, j, j + 1);
        emitBottomCap(g, j, j + 1);
    }
    emitTopCap(g, columns - 1, 0);
    emitBottomCap(g, columns - 1, 0);
    glEnd();
    return true;
}
