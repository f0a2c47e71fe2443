// Geometry read back through GL feedback for tests: the quads a drawing routine emits, in
// emission order, with each corner's colour alpha and texture coordinate. Header only.
#pragma once
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

#include "render/math.h"

struct FeedbackCorner {
    Vector3 position;  // window coordinates, or object coordinates from recordQuads
    float alpha;       // after the colour path's clamping
    float s, t;
};
struct FeedbackQuad {
    FeedbackCorner corner[4];  // in the order the routine emitted them
};

namespace feedback_detail {
constexpr int kValuesPerCorner = 11;  // x, y, z, r, g, b, a, s, t, r, q
using Polygon = std::vector<FeedbackCorner>;

inline bool same(const FeedbackCorner& a, const FeedbackCorner& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y &&
           a.position.z == b.position.z;
}

inline std::vector<Polygon> readPolygons(const std::vector<GLfloat>& buffer, GLint used) {
    std::vector<Polygon> polygons;
    for (GLint i = 0; i < used;) {
        GLint token = GLint(buffer[i++]);
        if (token != GL_POLYGON_TOKEN) {
            ADD_FAILURE() << "unexpected feedback token " << token;
            break;
        }
        GLint count = GLint(buffer[i++]);
        Polygon polygon;
        for (GLint k = 0; k < count; ++k, i += kValuesPerCorner)
            polygon.push_back({{buffer[i], buffer[i + 1], buffer[i + 2]}, buffer[i + 6],
                               buffer[i + 7], buffer[i + 8]});
        polygons.push_back(polygon);
    }
    return polygons;
}
}  // namespace feedback_detail

// Runs draw() with the matrices and viewport as they are; positions in window coordinates
// (pixels, depth 0..1). Mesa reports a quad (P, Q, R, S) as the triangles (P, Q, S) and
// (Q, R, S); they are joined back (a failure is reported when two do not pair up).
inline std::vector<FeedbackQuad> recordWindowQuads(void (*draw)()) {
    using feedback_detail::Polygon;
    std::vector<GLfloat> buffer(1 << 23);
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    GLint used = glRenderMode(GL_RENDER);
    EXPECT_GE(used, 0) << "feedback buffer overflow";
    std::vector<Polygon> polygons = feedback_detail::readPolygons(buffer, used);
    std::vector<FeedbackQuad> quads;
    for (size_t i = 0; i < polygons.size();) {
        const Polygon& a = polygons[i];
        if (a.size() == 4) {  // a driver that keeps quads whole
            quads.push_back({{a[0], a[1], a[2], a[3]}});
            i += 1;
            continue;
        }
        bool paired = i + 1 < polygons.size() && a.size() == 3 && polygons[i + 1].size() == 3 &&
                      feedback_detail::same(a[1], polygons[i + 1][0]) &&
                      feedback_detail::same(a[2], polygons[i + 1][2]);
        if (!paired) {
            ADD_FAILURE() << "feedback polygon " << i << " does not pair up into a quad";
            break;
        }
        const Polygon& b = polygons[i + 1];
        quads.push_back({{a[0], a[1], b[1], b[2]}});
        i += 2;
    }
    return quads;
}

// Runs draw() with an identity modelview and an orthographic box of +-half units on every
// axis mapped onto the 800x600 viewport; positions in object coordinates.
inline std::vector<FeedbackQuad> recordQuads(float half, void (*draw)()) {
    glViewport(0, 0, 800, 600);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-half, half, -half, half, -half, half);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    std::vector<FeedbackQuad> quads = recordWindowQuads(draw);
    for (FeedbackQuad& quad : quads)
        for (FeedbackCorner& corner : quad.corner) {
            Vector3& v = corner.position;
            v = {(v.x / 400 - 1) * half, (v.y / 300 - 1) * half, (1 - 2 * v.z) * half};
        }
    return quads;
}

// The face normal the emitters send for this quad: from its first three corners.
inline Vector3 quadNormal(const FeedbackQuad& quad) {
    return faceNormal(quad.corner[0].position, quad.corner[1].position, quad.corner[2].position);
}
