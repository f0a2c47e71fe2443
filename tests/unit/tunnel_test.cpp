// The tunnel's profile morph and outline curve: window bounds, the crawl towards the mouth,
// the curve's weights 1, 3, 9, 9, 3, 1 and its end points.
#include <gtest/gtest.h>

#include <cstring>

#include "scenes/tunnel.h"

namespace {
// Key profiles 0, 1, 2 and 9 of the tunnel's table.
const TunnelProfile kKey0 = {{{-4.01f, 0}, {-5.7f, 4.47f}, {4.37f, 9.46f}, {13.98f, -4.58f},
                              {-7.03f, -7.21f}}};
const TunnelProfile kKey1 = {{{-4.01f, 0}, {-6.67f, 5.56f}, {3.33f, 8.38f}, {12.6f, -6.02f},
                              {-7.03f, -7.21f}}};
const TunnelProfile kKey2 = {{{-3.42f, 0}, {-6.67f, 5.56f}, {3.87f, 9.93f}, {13.28f, -7.41f},
                              {-5.39f, -9.18f}}};
const TunnelProfile kKey9 = {{{-6.33f, 0.02f}, {-10.5f, 10.29f}, {11.1f, 14.79f},
                              {20.86f, -3.99f}, {-10.42f, -15.98f}}};

// a + (b - a) u, worked out in double.
void expectProfile(const TunnelProfile& got, const TunnelProfile& a, const TunnelProfile& b,
                   double u) {
    for (int j = 0; j < 5; ++j) {
        EXPECT_NEAR(got.p[j].x, a.p[j].x + (double(b.p[j].x) - a.p[j].x) * u, 1e-5) << "P" << j;
        EXPECT_NEAR(got.p[j].y, a.p[j].y + (double(b.p[j].y) - a.p[j].y) * u, 1e-5) << "P" << j;
    }
}

Point2 curveAt(const Point2 (&p)[6], float s) {
    return profileCurvePoint(p[0], p[1], p[2], p[3], p[4], p[5], s);
}
}  // namespace

TEST(TunnelMorph, WrapIndexCountsModuloTheRange) {
    const int cases[][2] = {{0, 0}, {9, 9}, {10, 0}, {13, 3}, {19, 9}};
    for (const auto& c : cases) EXPECT_EQ(wrapIndex(c[0], 0, 9), c[1]) << c[0];
}

TEST(TunnelMorph, WindowBoundsPickKeysAndFraction) {
    struct Case {
        uint32_t phase;
        int ring;
        const TunnelProfile &from, &to;
        double u;
    };
    const Case cases[] = {
        {533, 0, kKey0, kKey1, 1.0},  // end of window 0: ring k shows key k + 1
        {533, 1, kKey1, kKey2, 1.0},
        {533, 9, kKey9, kKey0, 1.0},  // the last ring wraps to key 0
        {534, 0, kKey1, kKey2, 1.0 / 533},  // window 1 has just begun
        {534, 8, kKey9, kKey0, 1.0 / 533},
        {5332, 0, kKey9, kKey0, 535.0 / 536},  // the last window is 536 ms long
        {5332, 1, kKey0, kKey1, 535.0 / 536},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " ring " << c.ring);
        morphTunnelProfiles(c.phase);
        expectProfile(tunnelProfiles[c.ring], c.from, c.to, c.u);
    }
}

TEST(TunnelMorph, PhaseZeroKeepsThePreviousProfiles) {
    morphTunnelProfiles(1000);
    TunnelProfile before[kTunnelRings];
    std::memcpy(before, tunnelProfiles, sizeof before);
    morphTunnelProfiles(0);
    EXPECT_EQ(std::memcmp(before, tunnelProfiles, sizeof before), 0);
}

TEST(TunnelMorph, ShapesCrawlOneRingTowardsTheMouthPerWindow) {
    // What ring k + 1 shows at the end of one window, ring k shows at the end of the next.
    for (uint32_t end : {533u, 1599u, 4264u}) {
        morphTunnelProfiles(end);
        TunnelProfile earlier[kTunnelRings];
        std::memcpy(earlier, tunnelProfiles, sizeof earlier);
        morphTunnelProfiles(end + 533);
        for (int k = 0; k + 1 < kTunnelRings; ++k)
            expectProfile(tunnelProfiles[k], earlier[k + 1], earlier[k + 1], 0);
    }
}

TEST(TunnelOutline, WeightsAreOneThreeNineNineThreeOne) {
    // With one control point at (1, 1) and the others at the origin, the curve gives that
    // point's weight.
    struct Case {
        float s;
        double weights[6];
    };
    const Case cases[] = {
        {0.5f, {1 / 32., 3 / 32., 9 / 32., 9 / 32., 3 / 32., 1 / 32.}},
        {0.2f, {0.32768, 0.24576, 0.18432, 0.04608, 0.00384, 0.00032}},
    };
    for (const Case& c : cases) {
        for (int j = 0; j < 6; ++j) {
            Point2 p[6] = {};
            p[j] = {1, 1};
            Point2 got = curveAt(p, c.s);
            EXPECT_NEAR(got.x, c.weights[j], 1e-6) << "s " << c.s << " weight " << j;
            EXPECT_EQ(got.x, got.y);
        }
    }
    const Point2 ones[6] = {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}};
    EXPECT_EQ(curveAt(ones, 0.5f).x, 0.8125f);  // pulled towards the origin mid-way
}

TEST(TunnelOutline, EndsAtTheFirstAndLastControlPoints) {
    const Point2 p[6] = {{-4.01f, 0.02f}, {-5.7f, 4.47f}, {4.37f, 9.46f},
                         {13.98f, -4.58f}, {-7.03f, -7.21f}, {3.5f, -1.25f}};
    Point2 start = curveAt(p, 0), end = curveAt(p, 1);
    EXPECT_EQ(start.x, p[0].x);
    EXPECT_EQ(start.y, p[0].y);
    EXPECT_EQ(end.x, p[5].x);
    EXPECT_EQ(end.y, p[5].y);
}
