// The tunnel as GL receives it: the camera at its key times, the 15000 quads of a frame with
// their extent and texture coordinates, the normals facing the axis, and a clean first frame
// when the profiles are still all zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "scenes/tunnel.h"
#include "tests/support/feedback.h"
#include "tests/support/vector_expect.h"

namespace {
void resetModelview() {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// The modelview applied to a point.
Vector3 eyeSpace(Vector3 v) {
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12],
            m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13],
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14]};
}

Vector3 currentNormal() {
    GLfloat n[4];
    glGetFloatv(GL_CURRENT_NORMAL, n);
    return {n[0], n[1], n[2]};
}
}  // namespace

TEST(TunnelScene, CameraAtKeyTimes) {
    struct Case {
        uint32_t t;
        Vector3 eye, target;
        float tolerance;
    };
    const Case cases[] = {
        {0, {0, 0, 0}, {0, 0, -5}, 1e-5f},
        {10666, {0, 0, -100}, {0, 0, -150}, 1e-4f},
        {15799, {0, 0, -350}, {-3, -2, -300}, 1e-4f},  // looking back towards the mouth
        {21311, {0, 0, -618.6f}, {0, 0, -539.5f}, 0.05f},  // past the far rim
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t = " << c.t);
        resetModelview();
        stepTunnel(c.t);
        drawTunnel();
        expectVectorNear(tunnelEye, c.eye, c.tolerance);
        expectVectorNear(tunnelTarget, c.target, c.tolerance);
        // The modelview looks from the eye at the target.
        Vector3 eye = eyeSpace(tunnelEye), target = eyeSpace(tunnelTarget);
        EXPECT_NEAR(std::hypot(eye.x, eye.y, eye.z), 0, 1e-3);
        EXPECT_NEAR(std::hypot(target.x, target.y), 0, 1e-3);
        EXPECT_LT(target.z, 0);
    }
}

TEST(TunnelScene, GazeTurnsBackwardsTwice) {
    // The target lies behind the eye (nearer the mouth) from about 4365 to 8592 ms and
    // again from about 15136 ms on.
    const struct {
        uint32_t t;
        bool backwards;
    } cases[] = {{4300, false}, {4450, true}, {8500, true}, {8700, false},
                 {15050, false}, {15250, true}, {21000, true}};
    for (const auto& c : cases) {
        resetModelview();
        stepTunnel(c.t);
        drawTunnel();
        EXPECT_EQ(tunnelTarget.z > tunnelEye.z, c.backwards) << "t = " << c.t;
    }
}

TEST(TunnelScene, FrameIs15000QuadsFromMouthToFarRim) {
    morphTunnelProfiles(1000);
    glDisable(GL_LIGHTING);
    beginFeedback(700, 1 << 21);
    stepTunnel(0);
    drawTunnel();  // phase 0 keeps the profiles; the camera at the origin looks down -z
    std::vector<FeedbackQuad> quads;
    ASSERT_TRUE(quadsFromFeedback(endFeedback(), quads));
    ASSERT_EQ(quads.size(), 15000u);  // 30 segments x 10 rings x 50 outline points

    float nearest = -1e9f, farthest = 1e9f;
    for (const FeedbackQuad& q : quads) {
        float z[4];
        for (int c = 0; c < 4; ++c) z[c] = objectPoint(q.v[c], 700).z;
        ASSERT_NEAR(z[0], z[1], 1e-3);  // near edge on one ring, far edge 2 units in
        ASSERT_NEAR(z[2], z[3], 1e-3);
        ASSERT_NEAR(z[0] - z[2], 2, 1e-3);
        nearest = std::max(nearest, z[0]);
        farthest = std::min(farthest, z[2]);
    }
    EXPECT_NEAR(nearest, 0, 1e-3);
    EXPECT_NEAR(farthest, -600, 1e-3);

    // The texture runs s from 1 on a ring to 0 on the next, t once around the outline; the
    // quad closing the outline spans t 0.98 to 1 and ends where the first quad starts.
    const FeedbackQuad& closing = quads[49];
    const float expected[4][2] = {{1, 1.0f}, {1, 0.98f}, {0, 0.98f}, {0, 1.0f}};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(closing.v[c].str[0], expected[c][0]);
        EXPECT_FLOAT_EQ(closing.v[c].str[1], expected[c][1]);
    }
    EXPECT_EQ(closing.v[0].x, quads[0].v[1].x);
    EXPECT_EQ(closing.v[0].y, quads[0].v[1].y);
}

TEST(TunnelScene, NormalsFaceTheAxis) {
    // The last quad closes the outline at P0, left of the axis (x < 0): it faces +x.
    morphTunnelProfiles(2000);
    resetModelview();
    stepTunnel(0);
    drawTunnel();
    Vector3 n = currentNormal();
    EXPECT_GT(n.x, 0.8f);
}

TEST(TunnelScene, EveryQuadCarriesItsOwnFaceNormal) {
    // Under one white directional light with no ambient term, a vertex's lit red is
    // 0.8 max(0, n . l) for the face normal n of its quad's first three corners.
    const float direction[4] = {0.3f, 0.5f, 0.81f, 0}, none[4] = {0, 0, 0, 1};
    const float white[4] = {1, 1, 1, 1};
    Vector3 l = vecSet(direction[0], direction[1], direction[2]);
    vecNormalize(l);
    morphTunnelProfiles(1500);
    beginFeedback(30, 1 << 21, 700);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
    glLightfv(GL_LIGHT1, GL_AMBIENT, none);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, white);
    glLightfv(GL_LIGHT1, GL_POSITION, direction);
    glEnable(GL_LIGHT1);
    stepTunnel(0);
    drawTunnel();
    std::vector<FeedbackQuad> quads;
    ASSERT_TRUE(quadsFromFeedback(endFeedback(), quads));
    glDisable(GL_LIGHT1);
    const float defaultAmbient[4] = {0.2f, 0.2f, 0.2f, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, defaultAmbient);
    ASSERT_EQ(quads.size(), 15000u);
    int lit = 0;
    for (size_t i = 0; i < quads.size(); ++i) {
        ObjectPoint c[3];
        for (int k = 0; k < 3; ++k) c[k] = objectPoint(quads[i].v[k], 30, 700);
        Vector3 n = faceNormal({c[0].x, c[0].y, c[0].z}, {c[1].x, c[1].y, c[1].z},
                               {c[2].x, c[2].y, c[2].z});
        float expected = 0.8f * std::max(0.0f, n.x * l.x + n.y * l.y + n.z * l.z);
        ASSERT_NEAR(quads[i].v[0].rgba[0], expected, 2e-3) << "quad " << i;
        if (expected > 0.1f) ++lit;
    }
    EXPECT_GT(lit, 3000);
}

TEST(TunnelScene, FirstFrameWithZeroProfilesSendsNoNaN) {
    std::memset(tunnelProfiles, 0, sizeof tunnelProfiles);  // as at program start
    resetModelview();
    stepTunnel(0);
    drawTunnel();
    Vector3 n = currentNormal();  // every outline is the origin: all quads have zero area
    EXPECT_EQ(n.x, 0);
    EXPECT_EQ(n.y, 0);
    EXPECT_EQ(n.z, 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    glDisable(GL_LIGHTING);
    beginFeedback(700, 1 << 21);
    stepTunnel(0);
    drawTunnel();
    std::vector<FeedbackQuad> quads;
    ASSERT_TRUE(quadsFromFeedback(endFeedback(), quads));
    ASSERT_EQ(quads.size(), 15000u);
    for (const FeedbackQuad& q : quads) {
        for (const FeedbackVertex& v : q.v) {
            ObjectPoint p = objectPoint(v, 700);
            ASSERT_NEAR(p.x, 0, 1e-3);  // collapsed onto the axis, nothing undefined
            ASSERT_NEAR(p.y, 0, 1e-3);
        }
    }
}
