// Immediate-mode emitters: one face normal from the first three corners, then the corners.
// drawBox brackets its own quad list; the others expect the caller's glBegin.
#include "render/emit.h"

#include <GL/gl.h>
#include <cstddef>
#include <vector>

namespace {
// glNormal3f sets the current normal, and every following vertex takes it until it changes, so one
// call covers the whole face.
void emitNormal(Vector3 p, Vector3 q, Vector3 r) {
    Vector3 n = faceNormal(p, q, r);
    glNormal3f(n.x, n.y, n.z);
}

void emitVertex(Vector3 v) { glVertex3f(v.x, v.y, v.z); }

void emitTexturedVertex(TexCoord t, Vector3 v) {
    glTexCoord2f(t.s, t.t);
    glVertex3f(v.x, v.y, v.z);
}
}  // namespace

void emitLitTriangle(Vector3 p, Vector3 q, Vector3 r) {
    emitNormal(p, q, r);
    emitVertex(p);
    emitVertex(q);
    emitVertex(r);
}

// The normal comes from p, q and r alone, and s is emitted with that same normal.
void emitLitQuad(Vector3 p, Vector3 q, Vector3 r, Vector3 s) {
    emitNormal(p, q, r);
    emitVertex(p);
    emitVertex(q);
    emitVertex(r);
    emitVertex(s);
}

void emitTexturedQuad(Vector3 p, Vector3 q, Vector3 r, Vector3 s,
                      TexCoord tp, TexCoord tq, TexCoord tr, TexCoord ts) {
    emitNormal(p, q, r);
    // Each texture coordinate is set just before its vertex, because glVertex3f takes the current
    // texture coordinate.
    emitTexturedVertex(tp, p);
    emitTexturedVertex(tq, q);
    emitTexturedVertex(tr, r);
    emitTexturedVertex(ts, s);
}

// The box is centred on the origin, so width 2 gives hx = 1 and x runs from -1 to 1. Each face
// maps the whole texture once, with its first corner at (0, 1).
void drawBox(float width, float height, float depth) {
    float hx = width / 2, hy = height / 2, hz = depth / 2;
    // Corners of each face in emission order, counter-clockwise seen from outside.
    const Vector3 faces[6][4] = {
        {{-hx, -hy, +hz}, {+hx, -hy, +hz}, {+hx, +hy, +hz}, {-hx, +hy, +hz}},  // front
        {{+hx, -hy, -hz}, {-hx, -hy, -hz}, {-hx, +hy, -hz}, {+hx, +hy, -hz}},  // back
        {{-hx, -hy, -hz}, {-hx, -hy, +hz}, {-hx, +hy, +hz}, {-hx, +hy, -hz}},  // left
        {{+hx, -hy, +hz}, {+hx, -hy, -hz}, {+hx, +hy, -hz}, {+hx, +hy, +hz}},  // right
        {{-hx, +hy, +hz}, {+hx, +hy, +hz}, {+hx, +hy, -hz}, {-hx, +hy, -hz}},  // top
        {{-hx, -hy, -hz}, {+hx, -hy, -hz}, {+hx, -hy, +hz}, {-hx, -hy, +hz}},  // bottom
    };
    glBegin(GL_QUADS);
    for (const auto& f : faces)
        emitTexturedQuad(f[0], f[1], f[2], f[3], {0, 1}, {1, 1}, {1, 0}, {0, 0});
    glEnd();
}

// Level 0 is filled with edge x edge x components zeros, which is 786,432 for edge 512 and 3
// components. The new name is stored in table[slot] and left bound.
void createRenderTexture(uint32_t* table, int edge, int components, uint32_t format, int slot) {
    std::vector<uint32_t> zeros(size_t(edge) * edge * components, 0);
    GLuint name = 0;
    glGenTextures(1, &name);
    table[slot] = name;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, components, edge, edge, 0, format, GL_UNSIGNED_INT,
                 zeros.data());
    // Without mipmaps, the default minifying filter would leave the texture incomplete; GL_LINEAR
    // samples level 0 alone.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}
