// Lit corners and face normals gathered once, drawn from client arrays.
#include "render/lit_arrays.h"

#include <GL/gl.h>

namespace {
// Gives every corner the normal of the plane through the first three corners, so a quad's fourth
// corner never tilts it; a zero-area triple gives the zero normal.
void appendFace(LitArrays& arrays, const Vector3* corners, int count) {
    const Vector3 normal = faceNormal(corners[0], corners[1], corners[2]);
    for (int k = 0; k < count; ++k) {
        arrays.positions.push_back(corners[k]);
        arrays.normals.push_back(normal);
    }
}
}  // namespace

void appendLitTriangle(LitArrays& arrays, Vector3 p, Vector3 q, Vector3 r) {
    const Vector3 corners[3] = {p, q, r};
    appendFace(arrays, corners, 3);
}

void appendLitQuad(LitArrays& arrays, Vector3 p, Vector3 q, Vector3 r, Vector3 s) {
    const Vector3 corners[4] = {p, q, r, s};
    appendFace(arrays, corners, 4);
}

// Each face becomes three corners in file order, so corner 3i is face i's first and the arrays
// hold exactly 3 * faceCount entries.
LitArrays makeFlatMesh(const ObjectMesh& mesh) {
    const auto point = [&mesh](int32_t index) {
        const MeshVertex& v = mesh.vertices[size_t(index)];
        return Vector3{v.x, v.y, v.z};
    };
    LitArrays arrays;
    arrays.positions.reserve(size_t(mesh.faceCount) * 3);
    arrays.normals.reserve(size_t(mesh.faceCount) * 3);
    for (uint32_t i = 0; i < mesh.faceCount; ++i) {
        const FaceIndices& face = mesh.faces[i];
        appendLitTriangle(arrays, point(face.a), point(face.b), point(face.c));
    }
    return arrays;
}

// An empty or out-of-range request draws nothing and leaves the current normal alone. GL leaves
// the current normal indeterminate after glDrawArrays with the normal array on, so the last drawn
// corner's normal is set again by hand.
void drawLitArrays(const LitArrays& arrays, uint32_t mode, size_t first, size_t count) {
    if (count == 0 || first + count > arrays.positions.size()) return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, arrays.positions.data());
    glNormalPointer(GL_FLOAT, 0, arrays.normals.data());
    glDrawArrays(mode, GLint(first), GLsizei(count));
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    const Vector3& last = arrays.normals[first + count - 1];
    glNormal3f(last.x, last.y, last.z);
}

// Reads only the normals and sends no vertices.
void setLastCornerNormal(const LitArrays& arrays) {
    if (arrays.normals.empty()) return;
    const Vector3& last = arrays.normals.back();
    glNormal3f(last.x, last.y, last.z);
}
