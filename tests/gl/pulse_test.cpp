// The pulse scene on real frames and in GL feedback: which beat phases go through the zoom
// blur, the plain box's corners, and the lattice's cubes, colours and generator draws.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "render/frame.h"
#include "render/random.h"
#include "render/scenedata.h"
#include "scenes/pulse.h"
#include "render/overlays.h"
#include "tests/support/gl_test.h"

namespace {
// Box corners as signs of the half extents: front, back, left, right, top, bottom, each
// counter-clockwise seen from outside.
const float kBoxCorners[6][4][3] = {
    {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},
    {{1, -1, -1}, {-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}},
    {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}},
    {{1, -1, 1}, {1, -1, -1}, {1, 1, -1}, {1, 1, 1}},
    {{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1}},
    {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}},
};

constexpr uint8_t kMarker[3] = {10, 20, 30};
// Read when used: a namespace-scope copy would be initialised before or after the frame's
// own layout, as the linker orders the files.
int captureSize() { return frameLayout().captureEdge; }

// Fills the capture texture with a marker colour; a blurred frame overwrites it.
void markCaptureTexture() {
    const int edge = captureSize();
    std::vector<uint8_t> pixels(size_t(edge) * edge * 3);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = kMarker[i % 3];
    glBindTexture(GL_TEXTURE_2D, captureTextures[0]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, edge, edge, 0, GL_RGB,
                 GL_UNSIGNED_BYTE, pixels.data());
}

bool captureTextureMarked() {
    const int edge = captureSize();
    std::vector<uint8_t> pixels(size_t(edge) * edge * 3);
    glBindTexture(GL_TEXTURE_2D, captureTextures[0]);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    size_t centre = (size_t(edge / 2) * edge + edge / 2) * 3;
    return pixels[centre] == kMarker[0] && pixels[centre + 1] == kMarker[1] &&
           pixels[centre + 2] == kMarker[2];
}

// The lattice as the scene places it at t, drawn directly with the generator at `state`.
Frame directLattice(int32_t t, uint32_t state) {
    setShowRandomState(state);
    stepPulse();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    setPerspective(90);
    float time = float(t);
    glTranslatef(10 * std::sin(0.01f * time), 10 * std::sin(0.008333334f * time),
                 10 * std::sin(0.0125f * time));
    glRotatef(0.05f * time, 1, 1, 1);
    drawCubeLattice();
    return readFrame();
}

// Largest difference between a frame and the colour inverse of another.
int inverseDistance(const Frame& frame, const Frame& other) {
    int worst = 0;
    for (size_t i = 0; i < frame.rgb.size(); ++i)
        worst = std::max(worst, std::abs(frame.rgb[i] - (255 - other.rgb[i])));
    return worst;
}

// Feedback of whatever `draw` emits, as quads of window-space vertices with their colours.
// Mesa reports a quad p, q, r, s as the triangles (p, q, s) and (q, r, s); they are joined
// back here.
struct FeedbackVertex {
    float x, y, z, r, g, b, a;
};
using Quad = std::vector<FeedbackVertex>;

bool sameVertex(const FeedbackVertex& u, const FeedbackVertex& v) {
    return u.x == v.x && u.y == v.y && u.z == v.z;
}

std::vector<Quad> feedbackQuads(void (*draw)(), size_t capacity) {
    std::vector<float> buffer(capacity);
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    GLint used = glRenderMode(GL_RENDER);
    EXPECT_GE(used, 0) << "feedback buffer too small";
    std::vector<Quad> polygons;
    for (GLint i = 0; i < used;) {
        GLint token = GLint(buffer[i++]);
        if (token != GL_POLYGON_TOKEN) {
            ADD_FAILURE() << "unexpected feedback token " << token;
            break;
        }
        GLint count = GLint(buffer[i++]);
        Quad polygon;
        for (GLint k = 0; k < count; ++k, i += 7)
            polygon.push_back({buffer[i], buffer[i + 1], buffer[i + 2], buffer[i + 3],
                               buffer[i + 4], buffer[i + 5], buffer[i + 6]});
        polygons.push_back(polygon);
    }
    std::vector<Quad> quads;
    for (size_t i = 0; i < polygons.size(); ++i) {
        if (polygons[i].size() == 4) {
            quads.push_back(polygons[i]);
            continue;
        }
        const Quad& first = polygons[i];
        const Quad& second = polygons.at(++i);
        EXPECT_TRUE(first.size() == 3 && second.size() == 3 && sameVertex(first[1], second[0]) &&
                    sameVertex(first[2], second[2]))
            << "triangles " << i - 1 << " and " << i << " do not form a quad";
        quads.push_back({first[0], first[1], second[1], first[2]});
    }
    return quads;
}

// An orthographic view of -40..40 on every axis, unlit as the show draws the lattice, so
// feedback coordinates and colours read back as what was emitted.
void viewWholeLattice() {
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-40, 40, -40, 40, -40, 40);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
float objectX(float windowX) { return windowX / 800 * 80 - 40; }
float objectY(float windowY) { return windowY / 600 * 80 - 40; }

// Checks the six faces from quads[first] on: a box of the given half extents round `centre`,
// in box order, read back through the orthographic view.
void expectBox(const std::vector<Quad>& quads, size_t first, const float centre[3],
               const float half[3]) {
    for (int f = 0; f < 6; ++f) {
        const Quad& face = quads[first + f];
        ASSERT_EQ(face.size(), 4u);
        for (int k = 0; k < 4; ++k) {
            float want[3];
            for (int axis = 0; axis < 3; ++axis)
                want[axis] = centre[axis] + kBoxCorners[f][k][axis] * half[axis];
            SCOPED_TRACE(testing::Message() << "face " << f << " corner " << k);
            ASSERT_NEAR(objectX(face[k].x), want[0], 1e-3);
            ASSERT_NEAR(objectY(face[k].y), want[1], 1e-3);
            ASSERT_NEAR(face[k].z, (40 - want[2]) / 80, 1e-5);  // depth 0 at z = 40
        }
    }
}
}  // namespace

// Blurred frames go through the capture (overwriting its texture); the others are the
// lattice drawn directly and inverted, pixel for pixel.
TEST(PulseFrames, BlurredFromPhase165To665InvertedOtherwise) {
    const int32_t beat = 89311;  // a whole beat inside the pulse window
    const struct {
        int32_t phase;
        bool blurred;
    } cases[] = {{0, false},   {164, false}, {165, true},   {400, true},
                 {665, true}, {666, false}, {1332, false}};
    const uint32_t state = 4242;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase);
        int32_t t = beat + c.phase;
        markCaptureTexture();
        setShowRandomState(state);
        renderShowAt(t);
        Frame frame = readFrame();
        EXPECT_EQ(captureTextureMarked(), !c.blurred);
        int distance = inverseDistance(frame, directLattice(t, state));
        if (c.blurred) {
            EXPECT_GT(distance, 64);
        } else {
            EXPECT_LE(distance, 1);
        }
    }
}

TEST(PulseGeometry, PlainBoxEmitsSixFacesInBoxOrder) {
    viewWholeLattice();
    std::vector<Quad> faces = feedbackQuads([] { drawPlainBox(20, 40, 60); }, 4096);
    ASSERT_EQ(faces.size(), 6u);
    const float centre[3] = {0, 0, 0}, half[3] = {10, 20, 30};
    expectBox(faces, 0, centre, half);
}

// 18 x 18 x 18 cubes of edge 3.5, x outermost and z innermost, each coloured by three draws
// taken as blue, green and red, with alpha 0.03, as the reference path draws them (the default
// path gives the same pixels, see lattice_paths_test).
TEST(PulseGeometry, LatticeCubesColoursAndDraws) {
    viewWholeLattice();
    const uint32_t start = 777;
    setShowRandomState(start);
    stepPulse();
    setLatticePath(LatticePath::AllFaces);
    std::vector<Quad> quads = feedbackQuads(drawCubeLattice, 5832 * 6 * 2 * (2 + 3 * 7) + 16);
    setLatticePath(LatticePath::FrontFaces);
    uint32_t after = showRandomState();

    std::vector<float> coords = latticeCoordinates();
    ASSERT_EQ(quads.size(), 5832u * 6);
    setShowRandomState(start);
    const float half[3] = {1.75f, 1.75f, 1.75f};
    size_t cube = 0;
    for (float x : coords)
        for (float y : coords)
            for (float z : coords) {
                const float centre[3] = {x, y, z};
                SCOPED_TRACE(testing::Message() << "cube " << cube);
                expectBox(quads, cube * 6, centre, half);
                ASSERT_FALSE(HasFatalFailure());
                float b = float(showRandom()) / 32767, g = float(showRandom()) / 32767,
                      r = float(showRandom()) / 32767;
                const FeedbackVertex& v = quads[cube * 6][0];
                ASSERT_NEAR(v.r, r, 1e-6);
                ASSERT_NEAR(v.g, g, 1e-6);
                ASSERT_NEAR(v.b, b, 1e-6);
                ASSERT_NEAR(v.a, 0.03f, 1e-6);
                ++cube;
            }
    EXPECT_EQ(after, showRandomState());
}
