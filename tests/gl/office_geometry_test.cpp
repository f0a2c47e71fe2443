// Geometry the office emits, read back through GL feedback under an orthographic volume
// so window coordinates map straight back to model coordinates: the door with its plate
// and knob, the sphere grid (and the grids it refuses), a storey and a stair flight.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "render/scenedata.h"
#include "scenes/door.h"
#include "scenes/storey.h"

namespace {
// The orthographic volume every capture uses; it holds a whole storey.
constexpr float kLeft = -64, kRight = 16, kBottom = -30, kTop = 30, kFar = 20;

using Quad = std::vector<Vector3>;

Vector3 modelPoint(const GLfloat* window) {
    return {kLeft + window[0] / 800 * (kRight - kLeft), kBottom + window[1] / 600 * (kTop - kBottom),
            -(2 * window[2] - 1) * kFar};
}

bool samePoint(Vector3 a, Vector3 b, float tolerance = 0.001f) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
           std::fabs(a.z - b.z) <= tolerance;
}

// Runs draw in feedback mode and returns its quads in emission order. Mesa feeds each
// quad P Q R S back as the triangles P Q S and Q R S; any other shape fails the test.
template <typename Draw>
std::vector<Quad> captureQuads(Draw draw) {
    std::vector<GLfloat> buffer(1 << 21);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(kLeft, kRight, kBottom, kTop, -kFar, kFar);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint size = glRenderMode(GL_RENDER);
    EXPECT_GE(size, 0) << "feedback buffer overflow";

    std::vector<std::vector<Vector3>> triangles;
    for (GLint i = 0; i < size;) {
        const int token = int(buffer[i++]);
        if (token != GL_POLYGON_TOKEN || int(buffer[i]) != 3) {
            ADD_FAILURE() << "unexpected feedback token " << token;
            return {};
        }
        ++i;
        triangles.push_back({modelPoint(&buffer[i]), modelPoint(&buffer[i + 3]),
                             modelPoint(&buffer[i + 6])});
        i += 9;
    }
    std::vector<Quad> quads;
    EXPECT_EQ(triangles.size() % 2, 0u);
    for (size_t t = 0; t + 1 < triangles.size(); t += 2) {
        const auto& a = triangles[t];
        const auto& b = triangles[t + 1];
        EXPECT_TRUE(samePoint(a[1], b[0], 1e-4f) && samePoint(a[2], b[2], 1e-4f))
            << "triangles " << t << " and " << t + 1 << " do not form a quad";
        quads.push_back({a[0], a[1], b[1], a[2]});
    }
    return quads;
}

void expectCorners(const Quad& quad, const Quad& expected, const char* what) {
    ASSERT_EQ(quad.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_TRUE(samePoint(quad[k], expected[k]))
            << what << " corner " << k << ": got (" << quad[k].x << ", " << quad[k].y << ", "
            << quad[k].z << ")";
}

struct Bounds {
    Vector3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
};

Bounds boundsOf(const std::vector<Quad>& quads, size_t first, size_t count) {
    Bounds b;
    for (size_t q = first; q < first + count && q < quads.size(); ++q)
        for (const Vector3& v : quads[q]) {
            b.low = {std::fmin(b.low.x, v.x), std::fmin(b.low.y, v.y), std::fmin(b.low.z, v.z)};
            b.high = {std::fmax(b.high.x, v.x), std::fmax(b.high.y, v.y), std::fmax(b.high.z, v.z)};
        }
    return b;
}
}  // namespace

TEST(OfficeDoor, LeafPlateAndKnobInPlace) {
    const auto quads = captureQuads([] { drawDoor(1, 2); });
    ASSERT_EQ(quads.size(), 84u);  // leaf 6, plate 6, knob 72
    expectCorners(quads[0], {{-0.5f, -1, 0.025f}, {0.5f, -1, 0.025f}, {0.5f, 1, 0.025f}, {-0.5f, 1, 0.025f}},
                  "leaf front");
    expectCorners(quads[6], {{-0.3f, 0.6f, 0.045f}, {0.3f, 0.6f, 0.045f}, {0.3f, 0.8f, 0.045f}, {-0.3f, 0.8f, 0.045f}},
                  "plate front");
    const Bounds knob = boundsOf(quads, 12, 72);
    EXPECT_TRUE(samePoint(knob.low, {-0.425f, -0.125f, 0.035f}));  // 0.01 clear of the leaf
    EXPECT_TRUE(samePoint(knob.high, {-0.375f, -0.075f, 0.085f}));
    // The first north cap triangle closes on the pole built from the radius.
    expectCorners({quads[12 + 48][2]}, {{-0.4f, -0.075f, 0.06f}}, "north pole");
}

TEST(OfficeDoor, LeavesTheModelviewAndTexturingAsFound) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(1, 2, 3);
    drawDoor(1, 2);
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    EXPECT_EQ(m[12], 1);
    EXPECT_EQ(m[13], 2);
    EXPECT_EQ(m[14], 3);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    glLoadIdentity();
}

TEST(OfficeSphereGrid, DrawsMatchingGridsAndRefusesTheRest) {
    struct Case {
        uint16_t gridSegments;
        int segments;
        size_t quads;  // 0: refused, nothing emitted
    } const cases[] = {
        {12, 12, 72},  // 4 bands of 12 and 12 + 12 cap triangles
        {12, 11, 72},  // an odd count is rounded up to the grid's 12
        {4, 4, 8},     // no band: both caps on the equator
        {4, 3, 8},
        {12, 2, 0},    // too few segments to have a row 1
        {12, 0, 0},
        {12, -12, 0},
        {12, 24, 0},   // grid too small for the count: never read out of range
        {24, 12, 0},   // grid of another size
        {2, 2, 0},     // the builder's own refusal: an empty grid
    };
    for (const Case& c : cases) {
        const std::vector<Vector3> grid = makeSphereGrid(1, c.gridSegments);
        bool drawn = false;
        const auto quads = captureQuads([&] { drawn = drawSphereGrid(grid, 1, c.segments); });
        EXPECT_EQ(drawn, c.quads > 0) << c.gridSegments << "/" << c.segments;
        EXPECT_EQ(quads.size(), c.quads) << c.gridSegments << "/" << c.segments;
    }
}

TEST(OfficeSphereGrid, CapsMeetAtPolesOfTheGivenRadius) {
    const std::vector<Vector3> grid = makeSphereGrid(1, 4);
    const auto quads = captureQuads([&] { drawSphereGrid(grid, 2, 4); });
    ASSERT_EQ(quads.size(), 8u);
    // North then south cap quad on the equator's first two points.
    expectCorners(quads[0], {{0, 0, 1}, {1, 0, 0}, {0, 2, 0}, {0, 2, 0}}, "north cap");
    expectCorners(quads[1], {{1, 0, 0}, {0, 0, 1}, {0, -2, 0}, {0, -2, 0}}, "south cap");
}

TEST(OfficeStairFlight, FlagsLeaveTheirPartsOut) {
    struct Case {
        int steps, topFace, bottomStrip, soffit;
        size_t quads;
    } const cases[] = {
        {1, 0, 1, 1, 70},  // as the storey draws it
        {1, 1, 1, 1, 71},
        {0, 0, 0, 0, 48},  // bars and posts stay
        {0, 1, 0, 0, 49},
    };
    for (const Case& c : cases) {
        const auto quads = captureQuads(
            [&] { drawStairFlight(c.steps, c.topFace, c.bottomStrip, c.soffit, 1, 2, 3, 4); });
        EXPECT_EQ(quads.size(), c.quads) << c.steps << c.topFace << c.bottomStrip << c.soffit;
    }
}

TEST(OfficeStairFlight, StepsClimbAlongZBetweenTheBands) {
    const auto quads = captureQuads([] { drawStairFlight(1, 1, 1, 1, 1, 2, 3, 4); });
    ASSERT_EQ(quads.size(), 71u);
    // After 12 band faces, 12 rail faces and 4 post boxes: the top riser and tread.
    expectCorners(quads[48], {{-0.95f, 0.6f, 1.2f}, {-0.95f, 0.75f, 1.2f}, {0.95f, 0.75f, 1.2f}, {0.95f, 0.6f, 1.2f}},
                  "top riser");
    expectCorners(quads[49], {{-0.95f, 0.75f, 1.2f}, {-0.95f, 0.75f, 1.5f}, {0.95f, 0.75f, 1.5f}, {0.95f, 0.75f, 1.2f}},
                  "top tread");
    expectCorners(quads[66], {{-0.95f, -0.75f, -1.5f}, {-0.95f, -0.6f, -1.5f}, {0.95f, -0.6f, -1.5f}, {0.95f, -0.75f, -1.5f}},
                  "lowest riser");
    expectCorners(quads[70], {{-1, 0.45f, 1.5f}, {-1, -0.75f, -1.1f}, {1, -0.75f, -1.1f}, {1, 0.45f, 1.5f}},
                  "soffit");
    // The handrail's inner face on the +x side, then its mirror on the -x side.
    expectCorners(quads[12], {{0.95f, 0.25f, -1.45f}, {0.95f, 0.05f, -1.45f}, {0.95f, 1.55f, 1.45f}, {0.95f, 1.75f, 1.45f}},
                  "rail inner +x");
    expectCorners(quads[18], {{-0.95f, 1.75f, 1.45f}, {-0.95f, 1.55f, 1.45f}, {-0.95f, 0.05f, -1.45f}, {-0.95f, 0.25f, -1.45f}},
                  "rail inner -x");
    const Bounds posts = boundsOf(quads, 24, 24);
    EXPECT_TRUE(samePoint(posts.low, {-1, -0.75f, -1.5f}));
    EXPECT_TRUE(samePoint(posts.high, {1, 1.75f, 1.5f}));
}

TEST(OfficeStorey, QuadsBoxesAndFlightsInPlace) {
    const auto quads = captureQuads([] { drawStorey(); });
    ASSERT_EQ(quads.size(), 166u);  // 14 fixed, 2 boxes, 2 flights of 70
    expectCorners(quads[0], {{-50, 0, -8.5f}, {-50, 0, -5.5f}, {7, 0, -5.5f}, {7, 0, -8.5f}}, "corridor floor");
    expectCorners(quads[8], {{4, 2.7f, -1.3f}, {4, 0, -1.3f}, {1, -1.5f, -1.3f}, {1, 1.5f, -1.3f}},
                  "stairwell wall beside the lower flight");
    expectCorners(quads[13], {{1, 1.5f, -1.3f}, {1, -1.5f, -1.3f}, {-1, -1.5f, -1.3f}, {-1, 1.5f, -1.3f}},
                  "landing end wall");
    const Bounds landing = boundsOf(quads, 14, 6);
    EXPECT_TRUE(samePoint(landing.low, {-1, 1.2f, -5.4f}));
    EXPECT_TRUE(samePoint(landing.high, {1, 1.5f, -1.3f}));
    const Bounds divider = boundsOf(quads, 20, 6);
    EXPECT_TRUE(samePoint(divider.low, {1, 0, -3.4f}));
    EXPECT_TRUE(samePoint(divider.high, {4, 3, -3.3f}));

    // Lower flight: up from (x 1, y -1.5) to (x 4, y 0) between z -3.3 and -1.3.
    const size_t lower = 26, upper = 96, topTread = 49, lowestRiser = 66;
    expectCorners(quads[lower + topTread],
                  {{3.7f, 0, -1.35f}, {4, 0, -1.35f}, {4, 0, -3.25f}, {3.7f, 0, -3.25f}}, "lower top tread");
    expectCorners(quads[lower + lowestRiser],
                  {{1, -1.5f, -1.35f}, {1, -1.35f, -1.35f}, {1, -1.35f, -3.25f}, {1, -1.5f, -3.25f}},
                  "lower bottom riser");
    // Upper flight: from (x 4, y 0) up to the landing at (x 1, y 1.5), z -5.4 to -3.4.
    expectCorners(quads[upper + topTread],
                  {{1.3f, 1.5f, -5.35f}, {1, 1.5f, -5.35f}, {1, 1.5f, -3.45f}, {1.3f, 1.5f, -3.45f}}, "upper top tread");
    expectCorners(quads[upper + lowestRiser],
                  {{4, 0, -5.35f}, {4, 0.15f, -5.35f}, {4, 0.15f, -3.45f}, {4, 0, -3.45f}}, "upper bottom riser");

    const Bounds all = boundsOf(quads, 0, quads.size());
    EXPECT_TRUE(samePoint(all.low, {-50, -1.5f, -8.5f}));
    EXPECT_TRUE(samePoint(all.high, {7, 4.2f, 8.5f}));
}
