// Frames of other sizes than 800x600: at 1600x1200 every kind of drawing, scaled down, matches
// its 800x600 frame (a viewport, capture or full-frame quad left at the old size shows as a
// wrong region); at 1920x1080 and 600x800 the picture sits centred between black bars that
// nothing draws into; the fast blur and lattice paths stay exact away from 800x600.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "render/blur_shader.h"
#include "render/frame.h"
#include "render/random.h"
#include "scenes/pulse.h"
#include "tests/support/gl_test.h"

namespace {
struct Kind {
    const char* name;
    int32_t time;
};
// 45000 is a multiple of the particle hold modulus, so the particles hold on both draws.
const Kind kKinds[] = {{"opening blur", 3000}, {"city", 25000},    {"credits", 45000},
                       {"office", 70000},      {"pulse blur", 89611}, {"pulse inverted", 90211},
                       {"tunnel", 115000},     {"room", 135000},  {"closing", 155000}};

Frame drawAt(int width, int height, int32_t t, uint32_t randomState) {
    setFrameSize(width, height);
    setPictureViewport();
    setShowRandomState(randomState);
    renderShowAt(t);
    return readFrame();
}

// Sets the frame back to 800x600 when a test ends, whatever it asserted.
struct DefaultFrameAfter {
    ~DefaultFrameAfter() {
        setFrameSize(800, 600);
        setPictureViewport();
        setBlurPath(BlurPath::Shader);
        setLatticePath(LatticePath::FrontFaces);
    }
};

// Mean absolute channel difference between `small` and `big` averaged over 2x2 pixels, over
// the whole frame and over the worst of its 40x40-pixel blocks.
struct Difference {
    double mean, worstBlock;
};

Difference halvedDifference(const Frame& small, const Frame& big) {
    constexpr int kBlock = 40;
    double total = 0, worst = 0;
    for (int by = 0; by < small.height / kBlock; ++by)
        for (int bx = 0; bx < small.width / kBlock; ++bx) {
            double block = 0;
            for (int y = by * kBlock; y < (by + 1) * kBlock; ++y)
                for (int x = bx * kBlock; x < (bx + 1) * kBlock; ++x)
                    for (int c = 0; c < 3; ++c) {
                        int sum = big.at(2 * x, 2 * y)[c] + big.at(2 * x + 1, 2 * y)[c] +
                                  big.at(2 * x, 2 * y + 1)[c] + big.at(2 * x + 1, 2 * y + 1)[c];
                        block += std::abs(sum / 4.0 - small.at(x, y)[c]);
                    }
            block /= kBlock * kBlock * 3;
            total += block;
            worst = std::max(worst, block);
        }
    return {total / ((small.width / kBlock) * (small.height / kBlock)), worst};
}

TEST(AnySize, EveryKindOfDrawingAtTwiceTheSizeMatchesItsDefaultFrame) {
    DefaultFrameAfter restore;
    for (const Kind& kind : kKinds) {
        uint32_t state = showRandomState();
        Frame small = drawAt(800, 600, kind.time, state);
        Frame big = drawAt(1600, 1200, kind.time, state);
        ASSERT_EQ(big.width, 1600);
        Difference difference = halvedDifference(small, big);
        // Mipmapped textures sample one level finer at twice the size (the tunnel's stripes
        // differ most, by about 4.4 on average); a region drawn at the wrong size or place
        // differs by tens.
        EXPECT_LE(difference.mean, 6.0) << kind.name;
        EXPECT_LE(difference.worstBlock, 24.0) << kind.name;
    }
}

// Largest channel value in the frame's columns [x0, x1) and rows [y0, y1).
int brightest(const Frame& frame, int x0, int x1, int y0, int y1) {
    int value = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 3; ++c) value = std::max<int>(value, frame.at(x, y)[c]);
    return value;
}

double meanLevel(const Frame& frame, int x0, int x1, int y0, int y1) {
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 3; ++c) sum += frame.at(x, y)[c];
    return sum / ((x1 - x0) * (y1 - y0) * 3);
}

TEST(AnySize, BarsStayBlackAroundTheCentredPicture) {
    DefaultFrameAfter restore;
    // The tunnel's white fade fills the picture; the blur and the inversion cover whole
    // pictures and must stop at their edges.
    const int32_t kWhite = 130400, kBlurred = 89611, kInverted = 90211;
    for (int32_t t : {kWhite, kBlurred, kInverted}) {
        Frame wide = drawAt(1920, 1080, t, showRandomState());
        EXPECT_EQ(brightest(wide, 0, 240, 0, 1080), 0) << t;
        EXPECT_EQ(brightest(wide, 1680, 1920, 0, 1080), 0) << t;
        Frame tall = drawAt(600, 800, t, showRandomState());
        EXPECT_EQ(brightest(tall, 0, 600, 0, 175), 0) << t;
        EXPECT_EQ(brightest(tall, 0, 600, 625, 800), 0) << t;
        if (t != kWhite) continue;
        EXPECT_GT(meanLevel(wide, 240, 241, 0, 1080), 200);
        EXPECT_GT(meanLevel(wide, 1679, 1680, 0, 1080), 200);
        EXPECT_GT(meanLevel(tall, 0, 600, 175, 176), 200);
        EXPECT_GT(meanLevel(tall, 0, 600, 624, 625), 200);
    }
}

TEST(AnySize, FastBlurAndLatticePathsStayExact) {
    DefaultFrameAfter restore;
    const struct {
        int width, height;
        int32_t time;
    } kCases[] = {{1600, 1200, 3000}, {1920, 1080, 3000}, {1600, 1200, 89611},
                  {1920, 1080, 89611}, {1600, 1200, 90211}};
    for (const auto& c : kCases) {
        uint32_t state = showRandomState();
        setBlurPath(BlurPath::Shader);
        setLatticePath(LatticePath::FrontFaces);
        Frame fast = drawAt(c.width, c.height, c.time, state);
        setBlurPath(BlurPath::Layered);
        setLatticePath(LatticePath::AllFaces);
        Frame reference = drawAt(c.width, c.height, c.time, state);
        EXPECT_TRUE(fast.rgb == reference.rgb) << c.width << "x" << c.height << " at " << c.time;
    }
}
}  // namespace
