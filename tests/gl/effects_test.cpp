// Post effects and overlays on real frames: zoom-blur modes on known captures, inversion,
// fades, the GL state and matrices each routine leaves, and the timeline's transitions.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

#include "render/capture.h"
#include "render/overlays.h"
#include "tests/support/gl_test.h"

namespace {
// Fills the capture area (or the frame) with a flat colour in overlay space.
void fillRect(float grey, float x0, float y0, float x1, float y1) {
    setOrtho2D();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glColor4f(grey, grey, grey, 1);
    glBegin(GL_QUADS);
    glVertex2f(x0, y0);
    glVertex2f(x0, y1);
    glVertex2f(x1, y1);
    glVertex2f(x1, y0);
    glEnd();
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
}

// Lighting is off as the timeline leaves it at the start of every frame.
Frame blurOf(float grey, int mode, float x0 = 0, float y0 = 0, float x1 = 800, float y1 = 600) {
    glDisable(GL_LIGHTING);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    beginCapture(90);
    fillRect(grey, x0, y0, x1, y1);
    endCapture(0, mode, 90);
    return readFrame();
}

void expectMatrix(GLenum which, const double* expected) {
    double m[16];
    glGetDoublev(which, m);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(m[i], expected[i], 1e-6) << "entry " << i;
}

const double kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

void expectIdentityModelviewCurrent() {
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    expectMatrix(GL_MODELVIEW_MATRIX, kIdentity);
}

double projectionEntry(int index) {
    double m[16];
    glGetDoublev(GL_PROJECTION_MATRIX, m);
    return m[index];
}

int channelSum(const uint8_t* p) { return p[0] + p[1] + p[2]; }
}  // namespace

TEST(ZoomBlur, MidGreyKeepsItsBrightnessInModesHAndGAndDoublesInModeF) {
    const struct { int mode; int low, high; } cases[] = {
        {kBlurModeH, 124, 131}, {kBlurModeG, 124, 131}, {kBlurModeF, 250, 255}};
    for (const auto& c : cases) {
        Frame frame = blurOf(0.5f, c.mode);
        for (int y : {10, 300, 590})
            for (int x : {10, 400, 790}) {
                EXPECT_GE(frame.at(x, y)[1], c.low) << char(c.mode) << " at " << x << "," << y;
                EXPECT_LE(frame.at(x, y)[1], c.high) << char(c.mode) << " at " << x << "," << y;
            }
    }
}

TEST(ZoomBlur, ABrightCentreStreaksOutwardsButNotToTheCorners) {
    Frame frame = blurOf(1.0f, kBlurModeH, 380, 285, 420, 315);
    EXPECT_GT(frame.at(400, 300)[0], 200);
    EXPECT_GT(frame.at(424, 300)[0], 0);  // just outside the square: a streak
    EXPECT_EQ(frame.at(5, 5)[0], 0);
    EXPECT_EQ(frame.at(795, 595)[0], 0);
}

TEST(ZoomBlur, RestoresViewportBlendingDepthAndProjection) {
    blurOf(0.5f, kBlurModeG);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 800);
    EXPECT_EQ(viewport[3], 600);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_NEAR(projectionEntry(5), 1.0, 1e-6);  // cot(90 / 2)
    expectIdentityModelviewCurrent();
}

TEST(Invert, TurnsColoursIntoTheirComplementAndTwiceRestores) {
    glDisable(GL_LIGHTING);
    glClearColor(50 / 255.0f, 100 / 255.0f, 150 / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glClearColor(0, 0, 0, 0);
    invertScreen(60);
    Frame once = readFrame();
    EXPECT_EQ(once.at(400, 300)[0], 205);
    EXPECT_EQ(once.at(400, 300)[1], 155);
    EXPECT_EQ(once.at(400, 300)[2], 105);
    invertScreen(90);
    EXPECT_EQ(readFrame().at(10, 10)[2], 150);
    expectIdentityModelviewCurrent();
}

TEST(Overlays, EveryRoutineLeavesTheIdentityModelviewCurrent) {
    setOrtho2D();
    expectIdentityModelviewCurrent();
    EXPECT_NEAR(projectionEntry(0), 2.0 / 800, 1e-9);
    setPerspectiveNear(45);
    expectIdentityModelviewCurrent();
    EXPECT_NEAR(projectionEntry(5), 1 / std::tan(22.5 * M_PI / 180), 1e-5);
    drawLoadingImage();
    expectIdentityModelviewCurrent();
    EXPECT_NEAR(projectionEntry(0), 2.0 / 800, 1e-9);  // stays orthographic
    fadeScreen(0, 0, 0, 0, 30);
    expectIdentityModelviewCurrent();
    EXPECT_NEAR(projectionEntry(5), 1 / std::tan(15 * M_PI / 180), 1e-5);
}

TEST(Overlays, FadeAlphaIsClampedAndTheQuadWritesDepthZero) {
    glDisable(GL_LIGHTING);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    fillRect(0.5f, 0, 0, 800, 600);
    fadeScreen(1, 1, 1, 0, 90);  // invisible, but still at the near plane
    EXPECT_EQ(readFrame().at(400, 300)[0], 128);
    float depth = 1;
    glReadPixels(400, 300, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    EXPECT_EQ(depth, 0.0f);
    glClear(GL_DEPTH_BUFFER_BIT);  // a second quad at depth 0 would fail the "less" test
    fadeScreen(1, 0, 0, 5000.0f / 3000, 90);  // above 1: opaque
    Frame opaque = readFrame();
    const uint8_t* p = opaque.at(400, 300);
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 0);
    glClear(GL_DEPTH_BUFFER_BIT);
    fadeScreen(0, 0, 1, -3, 90);  // below 0: nothing
    EXPECT_EQ(readFrame().at(400, 300)[2], 0);
}

TEST(TimelineTransitions, FadesReachTheirEndsOnTheLastMilliseconds) {
    const struct { int32_t t; int low, high; } cases[] = {
        {32047, 0, 2 * 3},      // credits: black fading out, 299/300 opaque
        {53358, 250 * 3, 765},  // credits: white 358/359
        {130623, 250 * 3, 765}, // tunnel: white 5312/5333
        {151940, 0, 2 * 3},     // room: black 2940/2941
    };
    for (const auto& c : cases) {
        renderShowAt(c.t);
        int sum = channelSum(readFrame().at(400, 300));
        EXPECT_GE(sum, c.low) << c.t;
        EXPECT_LE(sum, c.high) << c.t;
    }
}

TEST(TimelineTransitions, TunnelInvertsTheFirst166MsOfEvery2666) {
    // 109477 (phase 165) is inverted, 109478 (166) is not; the scene barely moves in 1 ms, so
    // the two frames are each other's complement.
    renderShowAt(109477);
    Frame inverted = readFrame();
    renderShowAt(109478);
    Frame plain = readFrame();
    double deviation = 0;
    int samples = 0;
    for (int y = 5; y < 600; y += 37)
        for (int x = 5; x < 800; x += 41, ++samples)
            deviation += std::abs(inverted.at(x, y)[1] + plain.at(x, y)[1] - 255);
    EXPECT_LT(deviation / samples, 12.0);
}
