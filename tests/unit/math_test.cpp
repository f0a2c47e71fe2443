// The numeric toolkit: rounding, whole-degree trig, normals, Bézier points, ring meshes and
// sphere grids built from them.
#include <gtest/gtest.h>

#include <cmath>

#include "render/math.h"
#include "render/scenedata.h"

namespace {
class Math : public testing::Test {
protected:
    // sinDeg and cosDeg read tables, so they are built once before any test of the suite runs.
    static void SetUpTestSuite() { buildTrigTables(); }
};

void expectNear(Vector3 v, float x, float y, float z) {
    EXPECT_NEAR(v.x, x, 1e-6f);
    EXPECT_NEAR(v.y, y, 1e-6f);
    EXPECT_NEAR(v.z, z, 1e-6f);
}
}  // namespace

// Halves go up, not away from zero: -2.5 gives -2 and -0.5 gives 0, where std::lround would give
// -3 and -1.
TEST_F(Math, RoundHalfUpSendsHalvesTowardsPlusInfinity) {
    const struct { float x; int32_t expected; } cases[] = {
        {0.4f, 0}, {0.5f, 1}, {-0.5f, 0}, {-0.51f, -1}, {2.5f, 3}, {-2.5f, -2}, {359.6f, 360}};
    for (const auto& c : cases) EXPECT_EQ(roundHalfUp(c.x), c.expected) << c.x;
}

// Degrees wrap to one turn before the lookup: 450 reads as 90, 719 as 359 and -365 as -5.
TEST_F(Math, WholeDegreeTablesWrapBeyondOneTurn) {
    const struct { int32_t degrees; float sine, cosine; } cases[] = {
        {90, 1, 0}, {450, 1, 0}, {-450, -1, 0}, {360, 0, 1}, {-359, std::sin(-359 * 0.017453292519943295f), std::cos(-359 * 0.017453292519943295f)},
        {719, std::sin(359 * 0.017453292519943295f), std::cos(359 * 0.017453292519943295f)}, {-365, std::sin(-5 * 0.017453292519943295f), std::cos(5 * 0.017453292519943295f)}};
    for (const auto& c : cases) {
        EXPECT_NEAR(sinDeg(c.degrees), c.sine, 1e-6f) << c.degrees;
        EXPECT_NEAR(cosDeg(c.degrees), c.cosine, 1e-6f) << c.degrees;
    }
}

// The normal is (q - p) x (r - p), so x cross y gives +z and swapping the last two corners flips
// it; degenerate triangles give the zero vector.
TEST_F(Math, FaceNormalFollowsWindingAndNeverGivesNaN) {
    Vector3 p{0, 0, 0}, q{1, 0, 0}, r{0, 1, 0};
    expectNear(faceNormal(p, q, r), 0, 0, 1);
    expectNear(faceNormal(p, r, q), 0, 0, -1);
    expectNear(faceNormal(p, p, r), 0, 0, 0);        // two equal corners
    expectNear(faceNormal(p, q, {2, 0, 0}), 0, 0, 0);  // collinear
}

TEST_F(Math, BezierPointStartsAtP0AndEndsAtP3) {
    Vector3 p0{1, 2, 3}, p1{4, 5, 6}, p2{7, 8, 9}, p3{10, 11, 12};
    expectNear(bezierPoint(p0, p1, p2, p3, 0), 1, 2, 3);
    expectNear(bezierPoint(p0, p1, p2, p3, 1), 10, 11, 12);
    // With evenly spaced controls the curve at 0.5 is (p0 + 3 p1 + 3 p2 + p3) / 8 = (1 + 12 + 21 +
    // 10) / 8 = 5.5 in x.
    expectNear(bezierPoint(p0, p1, p2, p3, 0.5f), 5.5f, 6.5f, 7.5f);
}

TEST_F(Math, FrustumRingsStartOnPlusZAndGrowTowardsPlusX) {
    // Two rings of four points, the first at y = -1, each starting on +Z and going round through
    // +X.
    std::vector<Vector3> rings = makeFrustumRings(1, 1, 2, 4);
    ASSERT_EQ(rings.size(), 8u);
    const Vector3 expected[] = {{0, -1, 1}, {1, -1, 0}, {0, -1, -1}, {-1, -1, 0},
                                {0, 1, 1},  {1, 1, 0},  {0, 1, -1},  {-1, 1, 0}};
    for (int i = 0; i < 8; ++i) expectNear(rings[i], expected[i].x, expected[i].y, expected[i].z);
    // Only the point count of the shell rings is checked here.
    EXPECT_EQ(makeShellRings(4, 3, 2, 1, 2, 12).size(), 48u);
}

TEST_F(Math, SphereGridRoundsOddCountsUpAndRefusesTooFewSegments) {
    // Three segments round up to four, giving a pole row and an equator row; rows are half the
    // segments, so 24 gives 12.
    std::vector<Vector3> grid = makeSphereGrid(1, 3);  // 4 segments: 2 rows of 4
    ASSERT_EQ(grid.size(), 8u);
    for (int j = 0; j < 4; ++j) expectNear(grid[j], 0, 1, 0);
    const Vector3 equator[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
    for (int j = 0; j < 4; ++j) expectNear(grid[4 + j], equator[j].x, equator[j].y, equator[j].z);
    EXPECT_EQ(makeSphereGrid(0.5f, 24).size(), 24u * 12u);
    EXPECT_EQ(makeSphereGrid(0.5f, 23).size(), 24u * 12u);
    // Two or zero segments give an empty grid.
    EXPECT_TRUE(makeSphereGrid(1, 2).empty());
    EXPECT_TRUE(makeSphereGrid(1, 0).empty());
}
