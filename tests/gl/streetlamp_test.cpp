// The street lamp's emitted geometry, read back through GL feedback: 252 quads, sections that
// close onto their first point, the shade's winding, the arm from the shade top to the pole.
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/streetlamp.h"
#include "tests/support/object_quads.h"
#include "tests/support/gl_test.h"

namespace {
constexpr float kTolerance = 2e-5f;
constexpr float kRadiansPerDegree = 0.017453292f;

void expectAt(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

float radialDot(Vector3 normal, Vector3 point, float axisX) {  // normal . outward direction
    return normal.x * (point.x - axisX) + normal.z * point.z;
}
}  // namespace

TEST(StreetLamp, PostSectionsStartOnPlusZAndCloseOntoIt) {
    std::vector<ObjectQuad> quads = objectQuads(1, drawStreetLamp);
    ASSERT_EQ(quads.size(), 252u);  // 3 x 12 post sides, 3 x 12 shade, 15 x 12 arm
    struct SectionStart {
        size_t quad;
        Vector3 top, bottom;  // the first quad's first two corners, on the +z axis
    };
    const SectionStart sections[] = {
        {0, {0, 0.16f, 0.02f}, {0, 0, 0.02f}},       // base
        {12, {0, 0.20f, 0.01f}, {0, 0.16f, 0.02f}},  // neck
        {24, {0, 0.54f, 0.006f}, {0, 0.20f, 0.01f}}, // pole
    };
    for (const SectionStart& section : sections) {
        const ObjectQuad& first = quads[section.quad];
        const ObjectQuad& last = quads[section.quad + 11];
        expectAt(first.corner[0], section.top, "first corner");
        expectAt(first.corner[1], section.bottom, "second corner");
        EXPECT_GT(first.corner[2].x, 0) << "points grow towards +x";
        expectAt(last.corner[2], first.corner[1], "closes onto point 0");
        expectAt(last.corner[3], first.corner[0], "closes onto point 0");
        Vector3 normal = quadNormal(first);
        EXPECT_GT(radialDot(normal, first.corner[0], 0), 0) << "sides face outwards";
    }
}

TEST(StreetLamp, ShadeIsWoundOutsideInsideAndRimDown) {
    std::vector<ObjectQuad> quads = objectQuads(1, drawStreetLamp);
    ASSERT_EQ(quads.size(), 252u);
    expectAt(quads[36].corner[0], {0.12f, 0.54f, 0.006f}, "outer top, point 0");
    expectAt(quads[36].corner[1], {0.12f, 0.50f, 0.04f}, "outer bottom, point 0");
    for (size_t i = 0; i < 12; ++i) {
        const ObjectQuad& outer = quads[36 + 2 * i];
        const ObjectQuad& inner = quads[37 + 2 * i];
        Vector3 outerNormal = quadNormal(outer), innerNormal = quadNormal(inner);
        EXPECT_GT(outerNormal.y, 0) << "outer " << i;
        EXPECT_GT(radialDot(outerNormal, outer.corner[1], 0.12f), 0) << "outer " << i;
        EXPECT_LT(innerNormal.y, 0) << "inner " << i;
        EXPECT_LT(radialDot(innerNormal, inner.corner[1], 0.12f), 0) << "inner " << i;
        const ObjectQuad& rim = quads[60 + i];
        Vector3 rimNormal = quadNormal(rim);
        EXPECT_NEAR(rimNormal.y, -1, 1e-4) << "rim " << i;
        for (const Vector3& corner : rim.corner)
            EXPECT_NEAR(corner.y, 0.50f, kTolerance);
    }
    // the closing inner quad starts on point 0, where the first one ends
    expectAt(quads[59].corner[0], quads[37].corner[3], "inner closes onto 0");
}

TEST(StreetLamp, ArmArchesFromTheShadeTopToThePoleTop) {
    std::vector<ObjectQuad> quads = objectQuads(1, drawStreetLamp);
    ASSERT_EQ(quads.size(), 252u);
    expectAt(quads[72].corner[0], {0.12f, 0.54f, 0.006f}, "arm starts on the shade top");
    float highest = 0;
    for (size_t i = 72; i < 252; ++i)
        for (const Vector3& corner : quads[i].corner)
            highest = std::fmax(highest, corner.y);
    // The arc steps by 12 degrees from 90, so the highest ring sits 6 degrees off the top.
    EXPECT_NEAR(highest, 0.54f + 0.066f * std::cos(6 * kRadiansPerDegree), kTolerance);
    for (size_t i = 240; i < 252; ++i) {  // the last arc step ends on the pole top ring
        for (int k = 2; k < 4; ++k) {
            Vector3 end = quads[i].corner[k];
            EXPECT_NEAR(end.y, 0.54f, kTolerance) << "quad " << i;
            EXPECT_NEAR(std::hypot(end.x, end.z), 0.006f, kTolerance) << "quad " << i;
        }
    }
}

TEST(StreetLamp, TooSmallMeshDrawsNothing) {
    static const std::vector<Vector3> oneRing(12, Vector3{0, 0, 1});
    std::vector<ObjectQuad> quads = objectQuads(2, [] {
        drawFrustumSides(oneRing, 12);
        drawShadeShell(oneRing, 12);
    });
    EXPECT_TRUE(quads.empty());
}
