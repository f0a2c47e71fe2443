// An office door: leaf and name plate as textured boxes, the knob as an untextured lit
// sphere from sphereGridSmall. Binds the two textures given; leaves texturing on and the
// modelview as found.
#include "scenes/door.h"

#include <GL/gl.h>
#include <cstddef>

#include "render/emit.h"
#include "render/scenedata.h"

namespace {
const Vector3 kLeafSize = {1, 2, 0.05f};
const Vector3 kPlateCentre = {0, 0.7f, 0.02f};  // 0.02 proud of the leaf's front face
const Vector3 kPlateSize = {0.6f, 0.2f, 0.05f};
const Vector3 kKnobMove = {-0.4f, -0.8f, 0.04f};  // from the plate: knob at (-0.4, -0.1, 0.06)
constexpr float kKnobRadius = 0.025f;
constexpr int kKnobSegments = 12;

void drawLeaf(uint32_t texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    drawBox(kLeafSize.x, kLeafSize.y, kLeafSize.z);
}

void drawPlate(uint32_t texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTranslatef(kPlateCentre.x, kPlateCentre.y, kPlateCentre.z);
    drawBox(kPlateSize.x, kPlateSize.y, kPlateSize.z);
}

// Lit and untextured: it shows the default material under the scene's lights.
void drawKnob() {
    glTranslatef(kKnobMove.x, kKnobMove.y, kKnobMove.z);
    glDisable(GL_TEXTURE_2D);
    drawSphereGrid(sphereGridSmall, kKnobRadius, kKnobSegments);
    glEnable(GL_TEXTURE_2D);
}
}  // namespace

bool drawSphereGrid(const std::vector<Vector3>& grid, float radius, int segments) {
    if (segments < 3) return false;
    const size_t n = size_t(segments) + size_t(segments & 1);
    const size_t h = n / 2;
    if (grid.size() != n * h) return false;
    auto at = [&](size_t row, size_t column) { return grid[row * n + column]; };
    const Vector3 north = {0, radius, 0};
    const Vector3 south = {0, -radius, 0};

    glBegin(GL_QUADS);
    for (size_t r = 1; r + 2 <= h; ++r) {  // bands between rows 1 and h-1
        for (size_t c = 0; c + 1 < n; ++c)
            emitLitQuad(at(r, c), at(r + 1, c), at(r + 1, c + 1), at(r, c + 1));
        emitLitQuad(at(r, n - 1), at(r + 1, n - 1), at(r + 1, 0), at(r, 0));
    }
    for (size_t c = 0; c + 1 < n; ++c) {  // caps: each quad repeats the pole, a triangle
        emitLitQuad(at(1, c), at(1, c + 1), north, north);
        emitLitQuad(at(h - 1, c + 1), at(h - 1, c), south, south);
    }
    emitLitQuad(at(1, n - 1), at(1, 0), north, north);
    emitLitQuad(at(h - 1, 0), at(h - 1, n - 1), south, south);
    glEnd();
    return true;
}

void drawDoor(uint32_t doorTexture, uint32_t plateTexture) {
    glPushMatrix();
    drawLeaf(doorTexture);
    drawPlate(plateTexture);
    drawKnob();
    glPopMatrix();
}
