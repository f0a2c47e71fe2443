// GL feedback recording of emitted quads for geometry tests.
#include "tests/support/feedback.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {
using Polygon = std::vector<Vector3>;

bool same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Walks a GL_3D feedback buffer: each entry is a token, a vertex count, then x, y and z for each
// vertex; any token other than a polygon fails the test and keeps only the polygons read before
// it.
std::vector<Polygon> readPolygons(const std::vector<GLfloat>& buffer, GLint used) {
    std::vector<Polygon> triangles;
    for (GLint i = 0; i < used;) {
        GLint token = GLint(buffer[i++]);
        if (token != GL_POLYGON_TOKEN) {
            ADD_FAILURE() << "unexpected feedback token " << token;
            break;
        }
        GLint count = GLint(buffer[i++]);
        Polygon polygon;
        for (GLint k = 0; k < count; ++k, i += 3)
            polygon.push_back({buffer[i], buffer[i + 1], buffer[i + 2]});
        triangles.push_back(polygon);
    }
    return triangles;
}
}  // namespace

std::vector<FeedbackQuad> recordWindowQuads(void (*draw)()) {
    // Room for 1<<22 floats, which is about 400,000 three-vertex polygons at 11 floats each.
    std::vector<GLfloat> buffer(1 << 22);
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    // Leaving feedback mode returns how many floats were written, or a negative count if the
    // buffer overflowed.
    GLint used = glRenderMode(GL_RENDER);
    EXPECT_GE(used, 0) << "feedback buffer overflow";
    std::vector<Polygon> triangles = readPolygons(buffer, used);
    std::vector<FeedbackQuad> quads;
    size_t i = 0;
    while (i < triangles.size()) {
        const Polygon& a = triangles[i];
        if (a.size() == 4) {  // a driver that keeps quads whole
            quads.push_back({{a[0], a[1], a[2], a[3]}});
            i += 1;
            continue;
        }
        // A split quad V1 V2 V3 V4 arrives as (V1 V2 V4) then (V2 V3 V4), so a[1] must equal b[0]
        // and a[2] must equal b[2]; a lone trailing triangle also stops pairing here.
        if (i + 1 == triangles.size() || a.size() != 3 || triangles[i + 1].size() != 3 ||
            !same(a[1], triangles[i + 1][0]) || !same(a[2], triangles[i + 1][2])) {
            ADD_FAILURE() << "feedback polygon " << i << " does not pair up into a quad";
            break;
        }
        const Polygon& b = triangles[i + 1];
        // Rebuilds V1 V2 V3 V4 from a[0], a[1], b[1] and b[2].
        quads.push_back({{a[0], a[1], b[1], b[2]}});
        i += 2;
    }
    return quads;
}

// Draws inside a box of ±half units on every axis and maps the window coordinates back into it:
// x=600 on the 800-pixel viewport gives (1.5-1)*half = 0.5*half, and depth 0 gives z=+half.
std::vector<FeedbackQuad> recordQuads(float half, void (*draw)()) {
    glViewport(0, 0, 800, 600);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-half, half, -half, half, -half, half);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    std::vector<FeedbackQuad> quads = recordWindowQuads(draw);
    for (FeedbackQuad& quad : quads)
        for (Vector3& v : quad.corner)
            v = {(v.x / 400 - 1) * half, (v.y / 300 - 1) * half, (1 - 2 * v.z) * half};
    return quads;
}

// Uses the first three corners in the order they were emitted, so the winding of the draw decides
// the result.
Vector3 quadNormal(const FeedbackQuad& quad) {
    return faceNormal(quad.corner[0], quad.corner[1], quad.corner[2]);
}
