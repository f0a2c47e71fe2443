// The picture drawn at half its size and scaled up: in a frame with bars it lands in the
// picture's rectangle, looks like the full-size frame seen at half the resolution, and leaves
// the bars black; at scale 1 it is the full-size frame in every byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "render/frame.h"
#include "render/random.h"
#include "render/scaled_picture.h"
#include "tests/support/gl_test.h"

namespace {
// A frame with bars left and right that fits the 800x600 surface: picture 533x400 at x 133.
constexpr int kWidth = 800, kHeight = 400;
constexpr int kPictureX = 133, kPictureWidth = 533;

struct Kind {
    const char* name;
    int32_t time;
    bool stepped;  // its state moves with each drawn frame, so no two draws are the same
};
// The blur's captures through the small buffer; the pulse's lattice; the credits' sprites
// and plates; the tunnel's mipmapped stripes; a dark city.
const Kind kKinds[] = {{"opening blur", 3000, false}, {"city", 25000, false},
                       {"credits", 45000, true},      {"pulse blur", 89611, false},
                       {"tunnel", 115000, false},     {"room", 135000, false}};

Frame drawScaled(int32_t t, float scale, uint32_t randomState) {
    setFrameSize(kWidth, kHeight);
    setPictureViewport();
    setShowRandomState(randomState);
    const float drawn = beginScaledPicture(scale);
    EXPECT_FLOAT_EQ(drawn, std::max(scale, kLowestRenderScale));
    renderShowAt(t);
    endScaledPicture();
    return readFrame();
}

struct DefaultFrameAfter {
    ~DefaultFrameAfter() {
        setFrameSize(800, 600);
        setPictureViewport();
    }
};

// Mean of channel values over the picture's block of 8x8 pixels at (bx, by).
double blockMean(const Frame& frame, int bx, int by, int c) {
    double sum = 0;
    for (int y = by * 8; y < by * 8 + 8; ++y)
        for (int x = kPictureX + bx * 8; x < kPictureX + bx * 8 + 8; ++x) sum += frame.at(x, y)[c];
    return sum / 64;
}

int brightestOutsidePicture(const Frame& frame) {
    int value = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            if (x >= kPictureX && x < kPictureX + kPictureWidth) continue;
            for (int c = 0; c < 3; ++c) value = std::max<int>(value, frame.at(x, y)[c]);
        }
    return value;
}
}  // namespace

TEST(ScaledPicture, HalfScaleLooksLikeTheFullFrameInItsPlace) {
    ASSERT_TRUE(scaledPictureAvailable());
    DefaultFrameAfter restore;
    for (const Kind& kind : kKinds) {
        const uint32_t state = showRandomState();
        const Frame full = drawScaled(kind.time, 1, state);
        const Frame half = drawScaled(kind.time, 0.5f, state);
        EXPECT_EQ(brightestOutsidePicture(half), 0) << kind.name;
        // Compared in 8x8 blocks, where half the resolution has mostly averaged away; a
        // picture shifted, stretched or drawn into the wrong corner differs by tens.
        double total = 0, worst = 0;
        int blocks = 0;
        for (int by = 0; by < kHeight / 8; ++by)
            for (int bx = 0; bx < kPictureWidth / 8; ++bx)
                for (int c = 0; c < 3; ++c) {
                    const double d = std::abs(blockMean(full, bx, by, c) - blockMean(half, bx, by, c));
                    total += d;
                    worst = std::max(worst, d);
                    ++blocks;
                }
        // Mipmapped textures sample a coarser level at half the size (the tunnel differs most).
        EXPECT_LE(total / blocks, 6.0) << kind.name;
        EXPECT_LE(worst, 60.0) << kind.name;
        if (kind.stepped) continue;
        const Frame again = drawScaled(kind.time, 1, state);
        EXPECT_TRUE(again.rgb == full.rgb) << kind.name << ": scale 1 after 0.5 is not the same frame";
    }
}
