// The city's emitted geometry through GL feedback (quad count, lamp rows and blocks placed by
// accumulated steps and quarter turns) and frames of both visits.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "scenes/city.h"
#include "tests/support/object_quads.h"
#include "tests/support/gl_test.h"

namespace {
// The arm's highest tube points: the arc steps by 12 degrees from 90, so they sit 6 degrees
// either side of its top, 0.06 -+ 0.0069 out from the post.
constexpr float kArmOuterRadius = 0.066f, kSixDegrees = 0.10471976f;
const float kLampPeak = 0.54f + kArmOuterRadius * std::cos(kSixDegrees);
const float kPeakOffsets[2] = {0.06f - kArmOuterRadius * std::sin(kSixDegrees),
                               0.06f + kArmOuterRadius * std::sin(kSixDegrees)};

// Turns a quarter-frame point by `quarters` x 90 degrees about +y, as the layout does.
Vector3 turn(Vector3 p, int quarters) {
    for (int q = 0; q < quarters; ++q) p = {p.z, p.y, -p.x};
    return p;
}

// Distinct points (within 1e-3), in order of first appearance.
void addDistinct(std::vector<Vector3>& points, Vector3 p) {
    for (const Vector3& known : points)
        if (std::fabs(known.x - p.x) < 1e-3f && std::fabs(known.y - p.y) < 1e-3f &&
            std::fabs(known.z - p.z) < 1e-3f)
            return;
    points.push_back(p);
}

void expectSameSet(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (const Vector3& e : expected) {
        bool found = false;
        for (const Vector3& a : actual)
            found = found || (std::fabs(a.x - e.x) < 2e-3f && std::fabs(a.y - e.y) < 2e-3f &&
                              std::fabs(a.z - e.z) < 2e-3f);
        EXPECT_TRUE(found) << "nothing at (" << e.x << ", " << e.y << ", " << e.z << ")";
    }
}
}  // namespace

TEST(CityLayout, EmitsEveryQuadOfTheCity) {
    std::vector<ObjectQuad> quads = objectQuads(20, drawCityLayout);
    // 40 lamps of 252, 44 blocks of 7, 8 lanes, 4 crossings, 16 kerb quads, the board's 6
    EXPECT_EQ(quads.size(), 40u * 252 + 44 * 7 + 8 + 4 + 16 + 6);
}

TEST(CityLayout, LampRowsAccumulateTheirStepsInEveryQuarter) {
    std::vector<ObjectQuad> quads = objectQuads(20, drawCityLayout);
    std::vector<Vector3> peaks;
    for (const ObjectQuad& quad : quads)
        for (const Vector3& corner : quad.corner)
            if (std::fabs(corner.y - kLampPeak) < 1e-4f)
                addDistinct(peaks, corner);
    std::vector<Vector3> expected;
    for (int quarter = 0; quarter < 4; ++quarter)
        for (float along : {1.0f, 3.0f, 6.0f, 10.0f, 15.0f})
            for (float offset : kPeakOffsets) {
                expected.push_back(turn({-0.8f + offset, kLampPeak, along}, quarter));  // row A
                expected.push_back(turn({along, kLampPeak, -0.8f + offset}, quarter));  // row B
            }
    expectSameSet(peaks, expected);
}

TEST(CityLayout, BlocksStandAtTheirAccumulatedCentres) {
    std::vector<ObjectQuad> quads = objectQuads(20, drawCityLayout);
    // Roofs lie 0.01 above a whole-unit block top; nothing else is flat at such a height.
    std::vector<Vector3> roofCentres;
    for (const ObjectQuad& quad : quads) {
        const Vector3& first = quad.corner[0];
        const Vector3& opposite = quad.corner[2];
        float y = first.y;
        bool flat = true;
        for (const Vector3& corner : quad.corner)
            flat = flat && std::fabs(corner.y - y) < 1e-4f;
        float top = y - 0.01f;
        if (!flat || y < 1 || std::fabs(top - std::round(top)) > 1e-4f) continue;
        addDistinct(roofCentres, {(first.x + opposite.x) / 2, y, (first.z + opposite.z) / 2});
    }
    struct Block { float x, top, z; };
    const Block blocks[] = {{2.5f, 5, -2},  {4.5f, 2, -1.5f}, {6.5f, 3, -2}, {9.5f, 4, -3},
                            {13, 2, -2},    {2, 3, -4},       {2.5f, 4, -7}, {2, 6, -10},
                            {2, 2, -11.5f}, {2, 6, -13},      {2, 3, -15}};
    std::vector<Vector3> expected;
    for (int quarter = 0; quarter < 4; ++quarter)
        for (const Block& b : blocks) expected.push_back(turn({b.x, b.top + 0.01f, b.z}, quarter));
    expectSameSet(roofCentres, expected);
}

// Both visits draw the city; during the second visit's white ramp (53359..53700) the ramp's
// quad has already written depth 0, so the frame is only the white veil over black.
TEST(CityFrames, BothVisitsAndTheVeiledStartOfTheSecond) {
    struct FrameCase {
        int32_t t;
        bool cityVisible;
    };
    const FrameCase cases[] = {{21387, true}, {28387, true},  {31000, true}, {53359, false},
                               {53500, false}, {53700, false}, {53701, true}, {60000, true},
                               {63500, true}, {64002, true}};
    for (const FrameCase& c : cases) {
        renderShowAt(c.t);
        Frame frame = readFrame();
        auto [low, high] = std::minmax_element(frame.rgb.begin(), frame.rgb.end());
        EXPECT_EQ(*high - *low > 40, c.cityVisible) << "at " << c.t;
    }
}
