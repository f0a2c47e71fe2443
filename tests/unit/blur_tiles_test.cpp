// The blur's lit rectangles against a brute-force walk over every frame pixel and layer: a
// pixel whose bilinear texels (with the texture repeating) include a lit one must lie inside a
// rectangle, and the rectangles stay tight around what is lit.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "render/blur_tiles.h"

namespace {
constexpr int kEdge = 512;
constexpr BlurFrame kFrame{800, 600};

struct Mode {
    int layers;
    float step;
};
const Mode kModes[] = {{14, 0.01f}, {9, 0.03f}, {50, 0.01f}};

std::vector<float> insetsOf(Mode mode) {
    std::vector<float> insets;
    for (int i = 0; i < mode.layers; ++i) insets.push_back(float(i) * mode.step);
    return insets;
}

struct Capture {
    std::vector<uint8_t> pixels = std::vector<uint8_t>(size_t(kEdge) * kEdge * 4, 0);
    void light(int x, int y, int channel) { pixels[(size_t(y) * kEdge + x) * 4 + channel] = 1; }
    bool lit(int x, int y) const {
        x = (x % kEdge + kEdge) % kEdge;
        y = (y % kEdge + kEdge) % kEdge;
        const uint8_t* p = &pixels[(size_t(y) * kEdge + x) * 4];
        return p[0] | p[1] | p[2];
    }
};

// The first texel of the bilinear pair a pixel centre reads on one axis.
int firstTexel(float inset, int pixel, int size) {
    double to = 1.0f - inset;
    return int(std::floor((inset + (to - inset) * (pixel + 0.5) / size) * kEdge - 0.5));
}

bool pixelReadsLit(const Capture& capture, const std::vector<float>& insets, int x, int y) {
    for (float inset : insets) {
        int u = firstTexel(inset, x, kFrame.width), v = firstTexel(inset, y, kFrame.height);
        if (capture.lit(u, v) || capture.lit(u + 1, v) || capture.lit(u, v + 1) ||
            capture.lit(u + 1, v + 1))
            return true;
    }
    return false;
}

struct Coverage {
    long missed = 0, needed = 0, covered = 0;
};

Coverage checkCoverage(const Capture& capture, Mode mode) {
    std::vector<float> insets = insetsOf(mode);
    std::vector<ScreenRect> rects =
        blurRects(capture.pixels.data(), kEdge, insets.data(), mode.layers, kFrame);
    std::vector<uint8_t> inside(size_t(kFrame.width) * kFrame.height, 0);
    Coverage coverage;
    for (const ScreenRect& r : rects)
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) {
                EXPECT_EQ(inside[y * kFrame.width + x], 0) << "rectangles overlap at " << x << "," << y;
                inside[y * kFrame.width + x] = 1;
                ++coverage.covered;
            }
    for (int y = 0; y < kFrame.height; ++y)
        for (int x = 0; x < kFrame.width; ++x)
            if (pixelReadsLit(capture, insets, x, y)) {
                ++coverage.needed;
                coverage.missed += !inside[y * kFrame.width + x];
            }
    return coverage;
}
}  // namespace

TEST(BlurTiles, EmptyCaptureNeedsNothingAndFullCaptureOneRectangle) {
    Capture empty;
    Capture full;
    for (int y = 0; y < kEdge; ++y)
        for (int x = 0; x < kEdge; ++x) full.light(x, y, 1);
    for (Mode mode : kModes) {
        std::vector<float> insets = insetsOf(mode);
        EXPECT_TRUE(blurRects(empty.pixels.data(), kEdge, insets.data(), mode.layers, kFrame).empty());
        std::vector<ScreenRect> rects =
            blurRects(full.pixels.data(), kEdge, insets.data(), mode.layers, kFrame);
        ASSERT_EQ(rects.size(), 1u);
        EXPECT_EQ(rects[0].x, 0);
        EXPECT_EQ(rects[0].y, 0);
        EXPECT_EQ(rects[0].width, 800);
        EXPECT_EQ(rects[0].height, 600);
    }
}

// Lit texels at the centre, on each border (read across the opposite one by the repeating
// texture), in a corner, and a scattered handful; any colour channel counts, the fourth byte
// does not.
TEST(BlurTiles, EveryPixelThatReadsALitTexelIsCovered) {
    struct Case {
        const char* name;
        std::vector<std::array<int, 3>> texels;  // x, y, channel
        double maxShare;                          // of the frame the rectangles may cover (mode h)
    };
    const Case cases[] = {
        {"centre", {{256, 256, 0}}, 0.01},
        {"left border", {{0, 300, 1}}, 0.03},
        {"top border", {{100, 511, 2}}, 0.03},
        {"corner", {{511, 0, 0}}, 0.03},
        {"scattered", {{40, 60, 0}, {300, 90, 1}, {470, 400, 2}, {128, 384, 0}, {256, 20, 1}}, 0.12},
    };
    for (const Case& c : cases) {
        Capture capture;
        for (const auto& t : c.texels) capture.light(t[0], t[1], t[2]);
        capture.pixels[(size_t(5) * kEdge + 5) * 4 + 3] = 255;  // alpha alone lights nothing
        for (Mode mode : kModes) {
            Coverage coverage = checkCoverage(capture, mode);
            EXPECT_GT(coverage.needed, 0) << c.name;
            EXPECT_EQ(coverage.missed, 0) << c.name << ", " << mode.layers << " layers";
            if (mode.layers == 14) {
                EXPECT_LT(coverage.covered, c.maxShare * 800 * 600) << c.name << ": not tight";
            }
        }
    }
}
