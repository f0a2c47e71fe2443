// GL feedback capture for geometry tests: what a draw call sends to GL, read back as quads or
// triangles of window-space vertices with their colour and texture coordinates. Mesa reports
// a quad V1 V2 V3 V4 as the triangles (V1 V2 V4) (V2 V3 V4); quadsFromFeedback rejoins them.
#pragma once
#include <GL/gl.h>

#include <cstddef>
#include <vector>

struct FeedbackVertex {
    float x, y, z;   // window coordinates
    float rgba[4];   // the lit colour when lighting is on
    float str[4];    // texture coordinates
};

using FeedbackPolygon = std::vector<FeedbackVertex>;

struct FeedbackQuad {
    FeedbackVertex v[4];
};

inline std::vector<GLfloat>& feedbackBuffer() {
    static std::vector<GLfloat> buffer;
    return buffer;
}

// Sets an orthographic box of half size `extent` across and `depth` along z (0: `extent`),
// an identity modelview, and starts recording (room for `capacity` floats).
inline void beginFeedback(float extent, size_t capacity = 1 << 22, float depth = 0) {
    if (depth == 0) depth = extent;
    feedbackBuffer().assign(capacity, 0);
    glFeedbackBuffer(GLsizei(capacity), GL_3D_COLOR_TEXTURE, feedbackBuffer().data());
    glRenderMode(GL_FEEDBACK);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-extent, extent, -extent, extent, -depth, depth);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Stops recording; returns the polygons in drawing order (empty on overflow).
inline std::vector<FeedbackPolygon> endFeedback() {
    GLint used = glRenderMode(GL_RENDER);
    std::vector<FeedbackPolygon> polygons;
    const std::vector<GLfloat>& b = feedbackBuffer();
    for (GLint i = 0; i < used;) {
        if (GLint(b[i++]) != GL_POLYGON_TOKEN) return {};
        FeedbackPolygon polygon(size_t(b[i++]));
        for (FeedbackVertex& v : polygon) {
            v = {b[i], b[i + 1], b[i + 2], {b[i + 3], b[i + 4], b[i + 5], b[i + 6]},
                 {b[i + 7], b[i + 8], b[i + 9], b[i + 10]}};
            i += 11;
        }
        polygons.push_back(polygon);
    }
    return polygons;
}

inline bool sameVertex(const FeedbackVertex& a, const FeedbackVertex& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.str[0] == b.str[0] && a.str[1] == b.str[1];
}

// A window-space vertex back in the object space of beginFeedback's box.
struct ObjectPoint {
    float x, y, z;
};

inline ObjectPoint objectPoint(const FeedbackVertex& v, float extent, float depth = 0) {
    if (depth == 0) depth = extent;
    GLint view[4];
    glGetIntegerv(GL_VIEWPORT, view);
    return {((v.x - view[0]) / view[2] * 2 - 1) * extent,
            ((v.y - view[1]) / view[3] * 2 - 1) * extent, -(v.z * 2 - 1) * depth};
}

// Rejoins the polygons of a quad batch; returns false if they do not pair up as quads.
inline bool quadsFromFeedback(const std::vector<FeedbackPolygon>& polygons,
                              std::vector<FeedbackQuad>& quads) {
    quads.clear();
    for (size_t i = 0; i < polygons.size();) {
        const FeedbackPolygon& a = polygons[i];
        if (a.size() == 4) {
            quads.push_back({{a[0], a[1], a[2], a[3]}});
            i += 1;
            continue;
        }
        if (a.size() != 3 || i + 1 >= polygons.size() || polygons[i + 1].size() != 3) return false;
        const FeedbackPolygon& b = polygons[i + 1];
        if (!sameVertex(a[1], b[0]) || !sameVertex(a[2], b[2])) return false;
        quads.push_back({{a[0], a[1], b[1], a[2]}});
        i += 2;
    }
    return true;
}
