// Quads a drawing routine emits, read back through GL feedback (tests/support/feedback.h) and
// mapped into object space: the routine draws with an identity modelview inside an
// orthographic box of +-extent units on every axis over the 800x600 viewport.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "render/math.h"
#include "tests/support/feedback.h"

struct ObjectQuad {
    Vector3 corner[4];  // in the order the routine emitted them
};

inline std::vector<ObjectQuad> objectQuads(float extent, void (*draw)()) {
    glViewport(0, 0, 800, 600);
    beginFeedback(extent, 1 << 23);
    draw();
    std::vector<FeedbackQuad> quads;
    EXPECT_TRUE(quadsFromFeedback(endFeedback(), quads)) << "the polygons are not quads";
    std::vector<ObjectQuad> result;
    for (const FeedbackQuad& quad : quads) {
        ObjectQuad objectQuad;
        for (int k = 0; k < 4; ++k) {
            ObjectPoint p = objectPoint(quad.v[k], extent);
            objectQuad.corner[k] = {p.x, p.y, p.z};
        }
        result.push_back(objectQuad);
    }
    return result;
}

// The face normal the emitters send for this quad: from its first three corners.
inline Vector3 quadNormal(const ObjectQuad& quad) {
    return faceNormal(quad.corner[0], quad.corner[1], quad.corner[2]);
}
