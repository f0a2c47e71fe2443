// The office walk's camera path, its field of view by local time and the closing fade:
// sample views along the path, the zoom onto door 1 and the frozen, narrowing end.
#include <gtest/gtest.h>

#include "scenes/office.h"

namespace {
// One expected view: a local time in ms and the eye and target the path should give there.
struct ViewCase {
    int32_t t;
    Vector3 eye, target;
};

// Compares each axis on its own against the same absolute tolerance and tags any failure with the
// time, so a miss shows which sample broke.
void expectNear(Vector3 actual, Vector3 expected, float tolerance, int32_t t) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "t = " << t;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "t = " << t;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "t = " << t;
}
}  // namespace

// Each sample must match to 0.0015 on every axis. 6600 and 8000 are where windows meet (see the
// next test), and 21313 is the last time any window holds.
TEST(OfficeCamera, PathPassesThroughTheSampleViews) {
    const ViewCase cases[] = {
        {0, {6, 2, 7}, {6, 1, 0}},
        {1000, {6.771f, 2.000f, 0.507f}, {3.765f, 1.350f, -3.116f}},
        {3000, {3.431f, 2.000f, -6.907f}, {1.733f, 1.754f, -6.768f}},
        {5000, {0.943f, 2.000f, -7.934f}, {3.022f, 1.887f, -8.190f}},
        {6600, {5.5f, 2, -5}, {6.5f, 1.9f, -8.7f}},
        {7300, {-0.188f, 3.237f, -3.438f}, {8.488f, 2.812f, -4.388f}},
        {8000, {5, 5.6f, -2.1f}, {5.6f, 4.1f, -6.6f}},
        {12000, {2.994f, 5.337f, -6.205f}, {0.146f, 4.360f, -6.863f}},
        {16000, {-4.212f, 5.225f, -7.263f}, {-7.520f, 4.879f, -6.975f}},
        {21313, {-15.598f, 5.200f, -7.000f}, {-17.299f, 5.300f, -7.000f}},
    };
    for (const ViewCase& c : cases) {
        OfficeView view{};
        ASSERT_TRUE(officeCameraAt(c.t, view)) << "t = " << c.t;
        expectNear(view.eye, c.eye, 0.0015f, c.t);
        expectNear(view.target, c.target, 0.0015f, c.t);
    }
}

// A jump at a join would show as a gap larger than the tolerance between the views at boundary - 1
// and at boundary.
TEST(OfficeCamera, WindowsJoinWithoutAJump) {
    // One millisecond of travel on either side: the stairwell window is short and fast.
    const struct {
        int32_t boundary;
        float tolerance;
    } cases[] = {{6600, 0.01f}, {8000, 0.02f}};
    for (const auto& c : cases) {
        OfficeView before{}, at{};
        ASSERT_TRUE(officeCameraAt(c.boundary - 1, before));
        ASSERT_TRUE(officeCameraAt(c.boundary, at));
        expectNear(before.eye, at.eye, c.tolerance, c.boundary);
        expectNear(before.target, at.target, c.tolerance, c.boundary);
    }
}

// 21314 is the first time past the path, 23993 is the latest time the fade and field-of-view tests
// use, and -1 is before the path starts. Each one leaves the call returning false.
TEST(OfficeCamera, NoWindowHoldsTimesPastThePathOrNegative) {
    for (int32_t t : {21314, 23993, -1}) {
        OfficeView view{};
        EXPECT_FALSE(officeCameraAt(t, view)) << "t = " << t;
    }
}

// placeOfficeCamera keeps state between calls. The 12000 call comes first so there is a last path
// view to keep, and every later time past 21313 must give that view exactly, with zero tolerance.
// A time back inside the path then moves the camera again.
TEST(OfficeCamera, FrameKeepsTheLastPathViewOncePastTheEnd) {
    OfficeView path{};
    ASSERT_TRUE(officeCameraAt(12000, path));
    placeOfficeCamera(12000);
    for (int32_t t : {21314, 22500, 23993}) {
        OfficeView kept = placeOfficeCamera(t);
        expectNear(kept.eye, path.eye, 0, t);
        expectNear(kept.target, path.target, 0, t);
    }
    OfficeView moving = placeOfficeCamera(16000);  // the path writes again where it holds t
    EXPECT_NEAR(moving.eye.x, -4.212f, 0.0015f);
}

// The field of view is set only from 5400 to 6600 and from 21314 on. The zoom goes from 90 to 30
// in steps of 30 every 200 ms, holds 30 from 5800 to 6200, and comes back to 90 by 6600. The
// closing narrowing starts at 90 at 21314, reaches 2 at 23375 and holds 2 through 23993.
TEST(OfficeFieldOfView, FollowsTheZoomAndTheClosingNarrowing) {
    struct Case {
        int32_t t;
        bool set;
        float fov;
    };
    const Case cases[] = {
        {0, false, 0},        {5399, false, 0},    {5400, true, 90},     {5600, true, 60},
        {5800, true, 30},     {5801, true, 30},    {6000, true, 30},     {6199, true, 30},
        {6200, true, 30},     {6400, true, 60},    {6600, true, 90},     {6601, false, 0},
        {21313, false, 0},    {21314, true, 90},   {23374, true, 2.032f}, {23375, true, 2},
        {23993, true, 2},
    };
    for (const Case& c : cases) {
        float fov = -1;
        EXPECT_EQ(officeFieldOfView(c.t, fov), c.set) << "t = " << c.t;
        if (c.set) {
            EXPECT_NEAR(fov, c.fov, 0.0005f) << "t = " << c.t;
        }
    }
}

// EXPECT_EQ with no tolerance: at both key times the value must be exactly 60.0f.
TEST(OfficeFieldOfView, WholeDegreeStepsComeOutExact) {
    // Formed in extended precision, the zoom lands on the exact float at its key times.
    for (int32_t t : {5600, 6400}) {
        float fov = 0;
        ASSERT_TRUE(officeFieldOfView(t, fov));
        EXPECT_EQ(fov, 60.0f) << "t = " << t;
    }
}

// The fade is not set at 21313, starts at exactly 0 at 21314 (the first frozen time in the camera
// tests) and reaches about 0.673 at 23993.
TEST(OfficeFade, DarkensFromTheFreezeOn) {
    float alpha = -1;
    EXPECT_FALSE(officeFadeAlpha(21313, alpha));
    ASSERT_TRUE(officeFadeAlpha(21314, alpha));
    EXPECT_EQ(alpha, 0.0f);
    ASSERT_TRUE(officeFadeAlpha(23993, alpha));
    EXPECT_NEAR(alpha, 0.67295f, 0.00001f);
}
