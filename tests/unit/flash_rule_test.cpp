// The flash rule on small synthetic sequences: a patch of the picture switching between two
// colours at a given rate, or fading, and the worst one-second window's screen transitions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "tools/common/flash_rule.h"

namespace {
constexpr int kWidth = 20, kHeight = 10, kFps = 24;

struct Colour {
    uint8_t r, g, b;
};
const Colour kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0};

// Frames of three seconds; `colourAt(frame)` colours the first `areaPercent` of the pixels,
// the rest stay black. Returns the worst window's (general, red) transitions.
std::pair<int, int> worstWindow(int areaPercent, const std::function<Colour(int)>& colourAt) {
    startFlashAnalysis(kWidth, kHeight);
    const int pixels = kWidth * kHeight, patch = pixels * areaPercent / 100;
    std::vector<uint8_t> rgb(size_t(pixels) * 3);
    int general = 0, red = 0;
    for (int frame = 0; frame < 3 * kFps; ++frame) {
        std::fill(rgb.begin(), rgb.end(), 0);
        const Colour colour = colourAt(frame);
        for (int i = 0; i < patch; ++i) {
            rgb[3 * i] = colour.r;
            rgb[3 * i + 1] = colour.g;
            rgb[3 * i + 2] = colour.b;
        }
        FlashFrame result = analyseFlashFrame(rgb.data(), frame * 1000 / kFps);
        general = std::max(general, result.windowGeneral);
        red = std::max(red, result.windowRed);
    }
    return {general, red};
}

// `perSecond` full alternations (there and back) a second between two colours.
std::function<Colour(int)> alternating(int perSecond, Colour first, Colour second) {
    const int half = kFps / (2 * perSecond);
    return [=](int frame) { return (frame / half) % 2 ? second : first; };
}

Colour grey(double level) {
    uint8_t v = uint8_t(std::lround(level * 255));
    return {v, v, v};
}
}  // namespace

TEST(FlashRule, CountsScreenTransitionsInTheWorstSecond) {
    struct Case {
        const char* name;
        int areaPercent;
        std::function<Colour(int)> colourAt;
        int general, red;  // transitions: two make a flash, more than six fail
    };
    const int fadeFrames = 2 * kFps;
    const Case cases[] = {
        {"2 a second, whole picture", 100, alternating(2, kBlack, kWhite), 4, 0},
        {"3 a second, whole picture", 100, alternating(3, kBlack, kWhite), 6, 0},
        {"4 a second, whole picture", 100, alternating(4, kBlack, kWhite), 8, 0},
        {"4 a second, a quarter", 25, alternating(4, kBlack, kWhite), 8, 0},
        {"2 a second, 20 %", 20, alternating(2, kBlack, kWhite), 0, 0},
        {"3 a second, 20 %", 20, alternating(3, kBlack, kWhite), 0, 0},
        {"4 a second, 20 %", 20, alternating(4, kBlack, kWhite), 0, 0},
        {"slow fade up over two seconds, down over one",
         100,
         [=](int frame) {
             return grey(frame < fadeFrames ? double(frame) / fadeFrames
                                            : 1 - double(frame - fadeFrames) / kFps);
         },
         1, 0},
        {"dark flicker under the step, 6 a second", 100,
         [](int frame) { return grey(frame / 2 % 2 ? 0.3 : 0.25); }, 0, 0},
        {"bright flicker above 0.8, 4 a second", 100, alternating(4, grey(0.92), kWhite), 0, 0},
        {"saturated red, 4 a second", 100, alternating(4, kBlack, kRed), 8, 8},
        {"saturated red, 2 a second", 100, alternating(2, kBlack, kRed), 4, 4},
    };
    for (const Case& c : cases) {
        auto [general, red] = worstWindow(c.areaPercent, c.colourAt);
        EXPECT_EQ(general, c.general) << c.name;
        EXPECT_EQ(red, c.red) << c.name;
    }
}

TEST(FlashRule, LuminanceIsLinearLight) {
    EXPECT_DOUBLE_EQ(linearFromSrgb(0), 0);
    EXPECT_DOUBLE_EQ(linearFromSrgb(255), 1);
    EXPECT_NEAR(linearFromSrgb(128), 0.2158, 1e-4);  // mid-grey byte is a fifth of the light
}
