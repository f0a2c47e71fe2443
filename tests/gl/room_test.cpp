// The room as GL receives it: the swing angle on absolute music time, the camera at its key
// times and inside the room, each part lit only by its own light, and the state it leaves.
#include <gtest/gtest.h>

#include <cmath>

#include "render/scenedata.h"
#include "scenes/room.h"
#include "render/show_state.h"
#include "tests/support/feedback.h"
#include "tests/support/vector_expect.h"

namespace {
void startRoomFrame() {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    for (GLenum light : {GL_LIGHT0, GL_LIGHT1, GL_LIGHT2}) glDisable(light);
    glDisable(GL_LIGHTING);
    setupLights('o');
}

bool isEnabled(GLenum capability) { return glIsEnabled(capability) == GL_TRUE; }
}  // namespace

TEST(RoomScene, SwingAngleFollowsMusicTime) {
    const struct {
        int32_t musicTime;
        float degrees;
    } cases[] = {
        {130625, 139.886f},  // 6531.25 whole degrees -> 6531, sin 51 degrees x 180
        {130639, 139.886f},  // 6531.95 truncates to 6531 as well
        {1800, 180},         // 90 degrees
        {5400, -180},        // 270 degrees
        {7200, 0},           // one full period
        {151940, 108.33f},   // 7597 -> sin 37 degrees
    };
    for (const auto& c : cases)
        EXPECT_NEAR(roomSwingAngle(c.musicTime), c.degrees, 0.01) << c.musicTime;
}

TEST(RoomScene, CameraAtKeyTimes) {
    const struct {
        uint32_t t;
        Vector3 eye, target;
        float tolerance;
    } cases[] = {
        {1, {5.9f, 2.3f, 5.7f}, {0, 0.8f, 0}, 0.01f},
        {10658, {-5.4f, 2.4f, 5.6f}, {-1.3f, -0.5f, 0.2f}, 1e-5f},  // second arc starts
        {21316, {5.9f, 1.7f, -4.0f}, {3.0f, 1.1f, -4.0f}, 0.01f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "t = " << c.t);
        startRoomFrame();
        stepRoom(c.t);
        drawRoom();
        expectVectorNear(roomEye, c.eye, c.tolerance);
        expectVectorNear(roomTarget, c.target, c.tolerance);
    }
}

TEST(RoomScene, EyeStaysInsideTheRoom) {
    for (uint32_t t = 1; t <= 21316; t += 101) {
        startRoomFrame();
        stepRoom(t);
        drawRoom();
        ASSERT_LT(std::fabs(roomEye.x), 6) << t;
        ASSERT_LT(std::fabs(roomEye.y), 3) << t;
        ASSERT_LT(std::fabs(roomEye.z), 6) << t;
    }
}

TEST(RoomScene, EachPartShowsOnlyItsOwnLight) {
    // Lit colours as GL computes them: light 3 is white, light 1 (0.4, 0.5, 0.6) bluish and
    // light 2 (0.8, 0.9, 0.5) yellowish, on the default grey material.
    startRoomFrame();
    musicTime = 131000;
    beginFeedback(40);
    stepRoom(376);
    drawRoom();
    std::vector<FeedbackPolygon> polygons = endFeedback();

    const size_t walls = 12, sphere = 576;  // quads come back as triangle pairs
    const size_t campfer = campferObject.faceCount, hose = hoseObject.faceCount;
    ASSERT_GT(campfer, 0u);
    ASSERT_GT(hose, 0u);
    ASSERT_EQ(polygons.size(), walls + 9 * (campfer + 2 * hose) + 4 * sphere);

    enum Light { White, Bluish, Yellowish };
    auto expectLight = [&](size_t first, size_t count, Light light, const char* part) {
        for (size_t i = first; i < first + count; ++i) {
            for (const FeedbackVertex& v : polygons[i]) {
                float r = v.rgba[0], g = v.rgba[1], b = v.rgba[2];
                bool ok = light == White ? (r == g && g == b)
                          : light == Bluish ? (r < g && g < b)
                                            : (b < r && r < g);
                ASSERT_TRUE(ok) << part << " polygon " << i << ": " << r << " " << g << " " << b;
            }
        }
    };
    size_t next = 0;
    expectLight(next, walls, White, "wall");
    next += walls;
    for (int group = 0; group < 9; ++group) {
        expectLight(next, campfer, Bluish, "campfer mesh");
        next += campfer;
        expectLight(next, 2 * hose, Yellowish, "hose mesh");
        next += 2 * hose;
    }
    expectLight(next, 4 * sphere, White, "sphere");
}

TEST(RoomScene, LeavesLightsOneToThreeOffAndTheSphereTextureBound) {
    startRoomFrame();
    stepRoom(5000);
    drawRoom();
    EXPECT_TRUE(isEnabled(GL_LIGHTING));
    EXPECT_FALSE(isEnabled(GL_LIGHT1));
    EXPECT_FALSE(isEnabled(GL_LIGHT2));
    EXPECT_FALSE(isEnabled(GL_LIGHT3));  // the timeline's frame reset does not touch light 3
    EXPECT_TRUE(isEnabled(GL_TEXTURE_2D));
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(GLuint(bound), sphereTexture);
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
}
