// The city's key-framed camera: eye and target at window bounds and inside the windows,
// against the control points of the flight.
#include <gtest/gtest.h>

#include "render/math.h"
#include "scenes/city.h"

namespace {
struct CameraCase {
    uint32_t localTime;
    Vector3 eye, target;
    float tolerance;
};

void expectNear(Vector3 actual, Vector3 expected, float tolerance, uint32_t localTime) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "at " << localTime;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "at " << localTime;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "at " << localTime;
}
}  // namespace

TEST(CityCamera, FollowsTheControlPoints) {
    buildTrigTables();
    const CameraCase cases[] = {
        {0, {9, 17, 18}, {0, 0, -5}, 0},                                // first window, u = 0
        {3500, {1.125f, 6.375f, 14.6875f}, {0, 0, -5}, 1e-5f},          // u = 0.5
        {6999, {0, 1, 5}, {0, 0, -5}, 5e-3f},                           // just before the border
        {7000, {0, 1, 5}, {0, 0, -5}, 0},                               // next window, u = 0
        {10658, {0, 0.5f, 1}, {0, 0, -5}, 1e-3f},                       // last frame of visit 1
        {10659, {0, 0.5f, 1}, {0, 0, -5}, 0},                           // first frame of visit 2
        {16499, {0, 0.5f, 0}, {5, 1, 0}, 3e-2f},  // the pan is fastest here
        {16500, {0, 0.5f, 0}, {5, 1, 0}, 0},
        {18916, {5.25f, 0.35f, -0.3125f}, {7.3125f, 1.9375f, 0.375f}, 1e-5f},  // u = 0.5
        {20124, {7.59375f, 0.275f, 0.0703125f},                       // u = 0.75
         {549.5f / 64, 302.5f / 64, -99.0f / 64}, 1e-5f},
        {21301, {8.98f, 0.20f, 0.49f}, {9.96f, 9.83f, -2.98f}, 1e-2f},  // largest visit-2 time
    };
    for (const CameraCase& c : cases) {
        Vector3 eye{}, target{};
        ASSERT_TRUE(cityCameraAt(c.localTime, eye, target)) << "at " << c.localTime;
        expectNear(eye, c.eye, c.tolerance, c.localTime);
        expectNear(target, c.target, c.tolerance, c.localTime);
    }
}

TEST(CityCamera, NoWindowFromTheEndOfThePathOn) {
    for (uint32_t localTime : {21332u, 21400u, 4294967295u}) {
        Vector3 eye{1, 2, 3}, target{4, 5, 6};
        EXPECT_FALSE(cityCameraAt(localTime, eye, target)) << "at " << localTime;
        EXPECT_EQ(eye.x, 1);
        EXPECT_EQ(target.z, 6);
    }
    Vector3 eye{}, target{};
    EXPECT_TRUE(cityCameraAt(21331, eye, target));
}
