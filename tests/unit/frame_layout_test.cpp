// The frame layout: the largest 4:3 picture that fits, centred, its capture square, and the
// WxH text that command lines give sizes in.
#include <gtest/gtest.h>

#include <array>

#include "render/frame.h"

namespace {
// Read while this file's own globals are initialised: before main, before any test runs.
const FrameLayout layoutAtStartUp = frameLayout();

// The expected 4:3 pictures keep the full height or width and centre the rest: 1920x1080 gives a
// 1440-wide picture at x = (1920 - 1440) / 2 = 240, and 600x800 a 450-high one at y = (800 - 450)
// / 2 = 175. The expected capture edges are 0.64 of the picture width, rounded to nearest: 1440
// gives 921.6, so 922.
TEST(FrameLayout, LargestCentredPictureAndItsCapture) {
    const struct {
        int width, height;
        FrameLayout expected;  // width, height, picture x, y, width, height, capture edge
    } kCases[] = {
        {800, 600, {800, 600, 0, 0, 800, 600, 512}},
        {1600, 1200, {1600, 1200, 0, 0, 1600, 1200, 1024}},
        {1920, 1080, {1920, 1080, 240, 0, 1440, 1080, 922}},      // pillarbox
        {600, 800, {600, 800, 0, 175, 600, 450, 384}},            // letterbox
        {3840, 2160, {3840, 2160, 480, 0, 2880, 2160, 1843}},
        {801, 600, {801, 600, 0, 0, 801, 600, 512}},              // within a pixel of 4:3
        {1, 1, {1, 1, 0, 0, 1, 1, 1}},                            // never an empty picture
        {1000000, 3, {1000000, 3, 499998, 0, 4, 3, 3}},
    };
    for (const auto& c : kCases) {
        // 801x600 keeps its whole width, not 800, and a 1000000x3 frame still gets a 4x3 picture
        // at x = (1000000 - 4) / 2.
        FrameLayout got = layoutFrame(c.width, c.height);
        const FrameLayout& e = c.expected;
        // Comparing all seven fields as one array prints the whole layout when any field differs.
        EXPECT_EQ((std::array<int, 7>{got.width, got.height, got.pictureX, got.pictureY,
                                      got.pictureWidth, got.pictureHeight, got.captureEdge}),
                  (std::array<int, 7>{e.width, e.height, e.pictureX, e.pictureY, e.pictureWidth,
                                      e.pictureHeight, e.captureEdge}))
            << c.width << "x" << c.height;
    }
}

// The layout read during static initialisation and the one read now must both equal an 800x600
// layout, so the default exists before main without any call to set it.
TEST(FrameLayout, StartsAsTheShowsOwnFrameBeforeMain) {
    const FrameLayout computed = layoutFrame(800, 600);
    for (const FrameLayout* layout : {&layoutAtStartUp, &frameLayout()})
        EXPECT_EQ((std::array<int, 7>{layout->width, layout->height, layout->pictureX,
                                      layout->pictureY, layout->pictureWidth,
                                      layout->pictureHeight, layout->captureEdge}),
                  (std::array<int, 7>{computed.width, computed.height, computed.pictureX,
                                      computed.pictureY, computed.pictureWidth,
                                      computed.pictureHeight, computed.captureEdge}));
}

// Only positive decimal width 'x' height is accepted; upper case, signs, spaces, fractions, a
// third part, a width over 1000000 and overlong digits all fail.
TEST(FrameLayout, SizeText) {
    const struct {
        const char* text;
        bool ok;
        int width, height;
    } kCases[] = {
        {"800x600", true, 800, 600},   {"1x1", true, 1, 1},        {"1000000x2", true, 1000000, 2},
        {"0x600", false, 0, 0},        {"800x0", false, 0, 0},     {"-800x600", false, 0, 0},
        {"800X600", false, 0, 0},      {"800x", false, 0, 0},      {"x600", false, 0, 0},
        {"800x600x2", false, 0, 0},    {" 800x600", false, 0, 0},  {"800.5x600", false, 0, 0},
        {"1000001x2", false, 0, 0},    {"99999999999x1", false, 0, 0}, {"", false, 0, 0},
    };
    for (const auto& c : kCases) {
        // Outputs start at -1 and are only checked on success, so what a failed parse leaves in
        // them is not tested.
        int width = -1, height = -1;
        EXPECT_EQ(parseFrameSize(c.text, width, height), c.ok) << c.text;
        // Width and height are packed into one number so a single check covers both; the factor is
        // larger than any height accepted here.
        if (c.ok) { EXPECT_EQ(width * 10000000LL + height, c.width * 10000000LL + c.height) << c.text; }
    }
    int width = 0, height = 0;
    // A null text is rejected rather than read.
    EXPECT_FALSE(parseFrameSize(nullptr, width, height));
}
}  // namespace
