// The textured sphere as GL receives it (feedback mode): quad count, corners and texture
// coordinates at the poles and the seam, outward winding, and the rejected inputs.
#include <gtest/gtest.h>

#include <cmath>

#include "render/scenedata.h"
#include "scenes/sphere.h"
#include "tests/support/feedback.h"

namespace {
constexpr float kExtent = 2;  // the feedback box holds apexes up to 2 units out

std::vector<FeedbackQuad> drawSphere(const std::vector<Vector3>& grid, float apex,
                                     uint16_t segments, bool* drawn = nullptr) {
    glDisable(GL_LIGHTING);
    beginFeedback(kExtent);
    bool ok = drawTexturedSphereGrid(grid, apex, segments);
    if (drawn) *drawn = ok;
    std::vector<FeedbackQuad> quads;
    EXPECT_TRUE(quadsFromFeedback(endFeedback(), quads));
    return quads;
}

void expectCorner(const FeedbackVertex& v, Vector3 point, float s, float t) {
    ObjectPoint p = objectPoint(v, kExtent);
    EXPECT_NEAR(p.x, point.x, 1e-4);
    EXPECT_NEAR(p.y, point.y, 1e-4);
    EXPECT_NEAR(p.z, point.z, 1e-4);
    EXPECT_FLOAT_EQ(v.str[0], s);
    EXPECT_FLOAT_EQ(v.str[1], t);
}
}  // namespace

TEST(TexturedSphere, PolesAndSeamOf24Segments) {
    const std::vector<Vector3> grid = makeSphereGrid(0.5f, 24);
    ASSERT_EQ(grid.size(), 24u * 12u);
    auto G = [&](int r, int j) { return grid[r * 24 + j]; };
    const Vector3 north{0, 1, 0}, south{0, -1, 0};
    std::vector<FeedbackQuad> quads = drawSphere(grid, 1.0f, 24);
    ASSERT_EQ(quads.size(), 288u);  // 10 bands and 2 caps of 24

    struct Case {
        int quad, corner;
        Vector3 point;
        float s, t;
    };
    const Case cases[] = {
        {0, 0, G(1, 0), 0, 1 / 12.f},            // first band quad
        {0, 2, G(2, 1), 1 / 24.f, 2 / 12.f},
        {23, 0, G(1, 23), 23 / 24.f, 1 / 12.f},  // band 1 closes the seam at s = 1
        {23, 2, G(2, 0), 1, 2 / 12.f},
        {239, 1, G(11, 23), 23 / 24.f, 11 / 12.f},  // last band's seam
        {239, 3, G(10, 0), 1, 10 / 12.f},
        {240, 0, G(1, 0), 0, 1 / 12.f},  // top cap: a cone to the north apex
        {240, 2, north, 1 / 24.f, 0},
        {240, 3, north, 0, 0},
        {241, 0, G(11, 1), 1 / 24.f, 11 / 12.f},  // bottom cap, reversed to face outwards
        {241, 2, south, 0, 1},
        {286, 1, G(1, 0), 1, 1 / 12.f},  // cap seams
        {286, 2, north, 1, 0},
        {287, 0, G(11, 0), 1, 11 / 12.f},
        {287, 3, south, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "quad " << c.quad << " corner " << c.corner);
        expectCorner(quads[c.quad].v[c.corner], c.point, c.s, c.t);
    }
    // The first row sits at 0.5 cos 15 degrees, so each pole is a cone about 0.52 high.
    EXPECT_NEAR(objectPoint(quads[240].v[0], kExtent).y, 0.483, 1e-3);
}

TEST(TexturedSphere, EveryFaceWindsOutwards) {
    // Seen down -z, the faces on the near half turn counter-clockwise (normal to the viewer)
    // and those on the far half clockwise.
    std::vector<FeedbackQuad> quads = drawSphere(makeSphereGrid(0.5f, 24), 1.0f, 24);
    ASSERT_EQ(quads.size(), 288u);
    int checked = 0;
    for (const FeedbackQuad& q : quads) {
        const FeedbackVertex &a = q.v[0], &b = q.v[1], &c = q.v[2];
        float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        float depth = objectPoint(a, kExtent).z + objectPoint(b, kExtent).z +
                      objectPoint(c, kExtent).z;
        if (std::fabs(area) < 1 || std::fabs(depth) < 0.1f) continue;  // edge-on
        EXPECT_EQ(area > 0, depth > 0);
        ++checked;
    }
    EXPECT_GT(checked, 100);
}

TEST(TexturedSphere, OddSegmentCountsRoundUp) {
    const std::vector<Vector3> grid = makeSphereGrid(0.5f, 24);
    std::vector<FeedbackQuad> odd = drawSphere(makeSphereGrid(0.5f, 23), 1.0f, 23);
    std::vector<FeedbackQuad> even = drawSphere(grid, 1.0f, 24);
    ASSERT_EQ(odd.size(), even.size());
    for (size_t i = 0; i < odd.size(); ++i)
        for (int k = 0; k < 4; ++k) EXPECT_TRUE(sameVertex(odd[i].v[k], even[i].v[k])) << i;
}

TEST(TexturedSphere, FewestSegmentsDrawOnlyTheCaps) {
    for (uint16_t segments : {3, 4}) {
        std::vector<FeedbackQuad> quads = drawSphere(makeSphereGrid(1, segments), 1.5f, segments);
        ASSERT_EQ(quads.size(), 8u) << segments;  // 4 columns, top and bottom
        for (const FeedbackQuad& q : quads) {
            // Two corners on row 1 (the equator), two at one apex.
            EXPECT_NEAR(objectPoint(q.v[0], kExtent).y, 0, 1e-4);
            EXPECT_NEAR(objectPoint(q.v[1], kExtent).y, 0, 1e-4);
            EXPECT_NEAR(std::fabs(objectPoint(q.v[2], kExtent).y), 1.5, 1e-4);
            EXPECT_EQ(q.v[2].y, q.v[3].y);
        }
    }
}

TEST(TexturedSphere, RejectsTooFewSegmentsAndMismatchedGrids) {
    const std::vector<Vector3> grid12 = makeSphereGrid(0.5f, 12);
    struct Case {
        std::vector<Vector3> grid;
        uint16_t segments;
    };
    const Case cases[] = {
        {{}, 0}, {{}, 2}, {std::vector<Vector3>(2, Vector3{0, 1, 0}), 2},  // under 3 segments
        {grid12, 24},  // too small a grid would be read past its end
        {makeSphereGrid(0.5f, 24), 12},
        {{}, 24},
    };
    for (const Case& c : cases) {
        bool drawn = true;
        std::vector<FeedbackQuad> quads = drawSphere(c.grid, 1, c.segments, &drawn);
        EXPECT_FALSE(drawn) << c.segments << " segments, grid of " << c.grid.size();
        EXPECT_TRUE(quads.empty());
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
