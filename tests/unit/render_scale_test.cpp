// The automatic render scale: runs of frame times against a 60 Hz period and the scale each
// leaves, including the single slow frame that must not move it and the gap between stepping
// down and up that keeps it from flickering.
#include <gtest/gtest.h>

#include <vector>

#include "shell/render_scale.h"

namespace {
constexpr double kPeriod = 1000.0 / 60;

struct FrameRun {
    int frames;
    double ms;  // each frame's draw time at the scale it was drawn at
};

float scaleAfter(const std::vector<FrameRun>& runs, const char* option = "auto") {
    RenderScale scale;
    EXPECT_TRUE(parseRenderScale(option, scale)) << option;
    for (const FrameRun& run : runs)
        for (int i = 0; i < run.frames; ++i) renderScaleFrameDone(scale, run.ms, kPeriod);
    return renderScaleNow(scale);
}
}  // namespace

TEST(RenderScale, FrameTimesMoveTheAutomaticScale) {
    struct Case {
        const char* what;
        std::vector<FrameRun> runs;
        float scale;
    };
    const Case cases[] = {
        {"frames in time keep full size", {{600, 10}}, 1.0f},
        {"frames exactly at the period are in time", {{600, kPeriod}}, 1.0f},
        {"one slow frame is no trend", {{50, 10}, {1, 40}, {50, 10}}, 1.0f},
        {"late frames apart are no trend", {{1, 30}, {1, 10}, {1, 30}, {1, 10}}, 1.0f},
        // 20 ms at 1 predicts 14.4 at 0.85 (over 80 % of the period) and 9.8 at 0.7.
        {"two late frames step down to where they fit", {{2, 20}}, 0.7f},
        {"the quicker of the late frames decides", {{1, 200}, {1, 20}}, 0.7f},
        {"much too slow frames skip steps", {{2, 60}}, 0.35f},
        {"the lowest step is the floor", {{2, 200}, {2, 200}, {2, 200}, {2, 200}}, 0.25f},
        {"frames right after a change are left out", {{2, 20}, {2, 40}}, 0.7f},
        {"still late after settling steps down again", {{2, 20}, {2, 0}, {2, 20}}, 0.5f},
        // At 0.7, 5 ms predicts 7.4 ms at 0.85: room, after half a second of such frames.
        {"half a second of room steps up one", {{2, 20}, {2, 0}, {30, 5}}, 0.85f},
        {"less than half a second of room is not enough", {{2, 20}, {2, 0}, {29, 5}}, 0.7f},
        {"a late frame restarts the count of roomy ones",
         {{2, 20}, {2, 0}, {20, 5}, {1, 20}, {20, 5}}, 0.7f},
        // 10 ms at 0.7 is in time but would take 14.7 ms at 0.85: no flicker between them.
        {"in time without room holds the step", {{2, 20}, {600, 10}}, 0.7f},
        {"room all the way back to full size", {{2, 60}, {400, 1}}, 1.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(scaleAfter(c.runs), c.scale) << c.what;
}

TEST(RenderScale, AFixedScaleIgnoresFrameTimes) {
    EXPECT_FLOAT_EQ(scaleAfter({{10, 200}}, "1"), 1.0f);
    EXPECT_FLOAT_EQ(scaleAfter({{10, 200}, {100, 1}}, "0.6"), 0.6f);
}

TEST(RenderScale, OptionValues) {
    struct Case {
        const char* text;
        bool ok, automatic;
        float fixed;
    };
    const Case cases[] = {
        {"auto", true, true, 1},     {"1", true, false, 1},       {"0.25", true, false, 0.25f},
        {".5", true, false, 0.5f},   {"1.000", true, false, 1},   {"0.249", false, false, 0},
        {"1.01", false, false, 0},   {"0", false, false, 0},      {"-0.5", false, false, 0},
        {"5e-1", false, false, 0},   {"0x1p-1", false, false, 0}, {"nan", false, false, 0},
        {"0.5x", false, false, 0},   {"", false, false, 0},       {".", false, false, 0},
        {"Auto", false, false, 0},   {"0.5.1", false, false, 0},
    };
    for (const Case& c : cases) {
        RenderScale scale;
        ASSERT_EQ(parseRenderScale(c.text, scale), c.ok) << "'" << c.text << "'";
        if (!c.ok) continue;
        EXPECT_EQ(scale.automatic, c.automatic) << c.text;
        if (!c.automatic) {
            EXPECT_FLOAT_EQ(renderScaleNow(scale), c.fixed) << c.text;
        }
    }
}
