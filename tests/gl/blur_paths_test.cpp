// The single-pass shader blur gives exactly the pixels of the layered reference blur, in every
// mode, on captures that stress the 8-bit arithmetic (bright shapes, faint values, noise) and
// on captures it draws only in part: a few cells, some on the borders, and nothing at all.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "render/blur_shader.h"
#include "render/capture.h"
#include "render/random.h"
#include "render/overlays.h"
#include "tests/support/gl_test.h"

namespace {
enum class Pattern { Shapes, Faint, Noise, Sparse, Empty };

struct PatternCase {
    Pattern pattern;
    size_t minLit;  // channels above zero the layered blur must show
};
const PatternCase kPatterns[] = {{Pattern::Shapes, 144000}, {Pattern::Faint, 144000},
                                 {Pattern::Noise, 144000},  {Pattern::Sparse, 2000},
                                 {Pattern::Empty, 0}};

bool sparseCell(int cx, int cy) {
    const int cells[][2] = {{0, 0}, {63, 20}, {30, 47}, {10, 10}, {40, 30}};
    for (const auto& cell : cells)
        if (cell[0] == cx && cell[1] == cy) return true;
    return false;
}

// Draws a 64x48 grid of flat cells in overlay space (mapped onto the 512x512 capture).
void drawPattern(Pattern pattern) {
    setOrtho2D();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    uint32_t seed = 12345;
    glBegin(GL_QUADS);
    for (int cy = 0; cy < 48; ++cy)
        for (int cx = 0; cx < 64; ++cx) {
            seed = seed * 1664525u + 1013904223u;
            float r = float(seed >> 24) / 255, g = float((seed >> 16) & 255) / 255,
                  b = float((seed >> 8) & 255) / 255;
            if (pattern == Pattern::Faint) r *= 20.0f / 255, g *= 20.0f / 255, b *= 20.0f / 255;
            if (pattern == Pattern::Shapes) {
                bool inside = (cx - 32) * (cx - 32) + (cy - 24) * (cy - 24) < 100 || cx % 16 == 0;
                r = g = b = inside ? 1.0f : 0.0f;
            }
            if ((pattern == Pattern::Sparse && !sparseCell(cx, cy)) || pattern == Pattern::Empty)
                r = g = b = 0;
            glColor3f(r, g, b);
            float x = cx * 12.5f, y = cy * 12.5f;
            glVertex2f(x, y);
            glVertex2f(x, y + 12.5f);
            glVertex2f(x + 12.5f, y + 12.5f);
            glVertex2f(x + 12.5f, y);
        }
    glEnd();
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
}

Frame blurred(Pattern pattern, int mode, BlurPath path) {
    setBlurPath(path);
    glDisable(GL_LIGHTING);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    beginCapture(90);
    drawPattern(pattern);
    endCapture(0, mode, 90);
    Frame frame = readFrame();
    setBlurPath(BlurPath::Shader);
    return frame;
}
}  // namespace

TEST(BlurPaths, ShaderMatchesLayeredByteForByte) {
    ASSERT_TRUE(blurShaderAvailable()) << "the headless context should offer GLSL 1.30";
    for (PatternCase c : kPatterns)
        for (int mode : {kBlurModeH, kBlurModeG, kBlurModeF}) {
            Frame layered = blurred(c.pattern, mode, BlurPath::Layered);
            Frame shader = blurred(c.pattern, mode, BlurPath::Shader);
            size_t differing = 0, lit = 0;
            for (size_t i = 0; i < layered.rgb.size(); ++i) {
                differing += layered.rgb[i] != shader.rgb[i];
                lit += layered.rgb[i] != 0;
            }
            EXPECT_GE(lit, c.minLit) << "pattern " << int(c.pattern) << " needs content";
            EXPECT_EQ(differing, 0u) << "pattern " << int(c.pattern) << " mode " << char(mode);
        }
}

// Real frames of the three blurred scenes, drawn from the same point of the random sequence
// both ways: the opening (a word shaking in), the pulse's blurred phase and the closing.
TEST(BlurPaths, ShowFramesAreIdenticalBothWays) {
    for (int32_t t : {1500, 88500, 152500}) {
        uint32_t randomState = showRandomState();
        setBlurPath(BlurPath::Layered);
        renderShowAt(t);
        Frame layered = readFrame();
        setShowRandomState(randomState);
        setBlurPath(BlurPath::Shader);
        renderShowAt(t);
        Frame shader = readFrame();
        size_t lit = 0;
        for (uint8_t c : layered.rgb) lit += c > 10;
        EXPECT_GT(lit, layered.rgb.size() / 50) << t << ": the frame must show something";
        EXPECT_TRUE(layered.rgb == shader.rgb) << t;
    }
}
