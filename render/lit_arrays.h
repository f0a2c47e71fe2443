// Lit, untextured geometry kept in client arrays: corners with their face's normal, worked out
// once with the same float steps the immediate-mode emitters take, so drawing a range with
// glDrawArrays sends the very vertices emitLitTriangle / emitLitQuad would send.
// Used for what never changes between frames (the loaded meshes, the street lamp).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>
#include "assets/objfile.h"
#include "render/math.h"

struct LitArrays {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;  // one per corner: its face's normal
};

void appendLitTriangle(LitArrays& arrays, Vector3 p, Vector3 q, Vector3 r);
void appendLitQuad(LitArrays& arrays, Vector3 p, Vector3 q, Vector3 r, Vector3 s);
// A loaded mesh as flat-shaded triangles in file order, one normal per face (zero for a
// zero-area face).
LitArrays makeFlatMesh(const ObjectMesh& mesh);

// Draws `count` corners from `first` as `mode` (GL_TRIANGLES or GL_QUADS). Afterwards the
// vertex and normal arrays are off and the current normal is the last corner's, as after the
// same vertices sent one by one.
void drawLitArrays(const LitArrays& arrays, uint32_t mode, size_t first, size_t count);
// Sets the current normal to the last corner's, as drawing all of `arrays` leaves it (for
// geometry left out); nothing when they are empty.
void setLastCornerNormal(const LitArrays& arrays);
