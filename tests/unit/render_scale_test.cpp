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
        {"late frames apart are no trend", {{1, 30}, {3, 10}, {1, 30}, {3, 10}, {1, 30}}, 1.0f},
        {"a hitch of two frames is no trend", {{50, 10}, {2, 60}, {50, 10}}, 1.0f},
        // 20 ms at 1 predicts 14.4 at 0.85 (over 80 % of the period) and 9.8 at 0.7.
        {"three late frames close together step down to where they fit", {{2, 20}, {2, 10}, {1, 20}}, 0.7f},
        {"the quickest of the late frames decides", {{1, 200}, {1, 20}, {1, 30}}, 0.7f},
        {"and so they do after a long calm", {{100, 10}, {2, 20}, {2, 10}, {1, 20}}, 0.7f},
        {"much too slow frames skip steps", {{3, 60}}, 0.35f},
        {"the lowest step is the floor", {{3, 200}, {2, 200}, {3, 200}, {2, 200}, {3, 200}}, 0.35f},
        {"frames right after a change are left out", {{3, 20}, {2, 40}}, 0.7f},
        {"still late after settling steps down again", {{3, 20}, {2, 0}, {3, 20}}, 0.5f},
        {"half a second in time tries the step above", {{3, 20}, {2, 0}, {30, 5}}, 0.85f},
        {"less than half a second is not enough", {{3, 20}, {2, 0}, {29, 5}}, 0.7f},
        {"a lone late frame does not restart the count of frames in time",
         {{3, 20}, {2, 0}, {20, 5}, {1, 20}, {10, 5}}, 0.85f},
        {"lateness that gathers does: 4 late frames in 64",
         {{3, 20}, {2, 0}, {10, 5}, {1, 20}, {5, 5}, {1, 20}, {5, 5}, {1, 20}, {5, 5}, {1, 20}, {29, 5}},
         0.7f},
        {"3 in 64 do not", {{3, 20}, {2, 0}, {10, 5}, {1, 20}, {5, 5}, {1, 20}, {5, 5}, {1, 20}, {10, 5}},
         0.85f},
        {"a trial late three times steps back down", {{3, 20}, {2, 0}, {30, 5}, {2, 0}, {3, 20}}, 0.7f},
        {"however far apart its late frames",
         {{3, 20}, {2, 0}, {30, 5}, {2, 0}, {1, 20}, {5, 5}, {1, 20}, {5, 5}, {1, 20}}, 0.7f},
        {"lateness that gathers slowly steps down: 6 late frames in 64",
         {{6, 5}, {1, 20}, {9, 5}, {1, 20}, {9, 5}, {1, 20}, {9, 5}, {1, 20}, {9, 5}, {1, 20}, {9, 5},
          {1, 20}},
         0.85f},
        {"after a failed trial the next one waits twice as long",
         {{3, 20}, {2, 0}, {30, 5}, {2, 0}, {3, 20}, {2, 0}, {59, 5}}, 0.7f},
        {"and then tries again",
         {{3, 20}, {2, 0}, {30, 5}, {2, 0}, {3, 20}, {2, 0}, {60, 5}}, 0.85f},
        {"trials that hold climb back to full size", {{3, 60}, {400, 1}}, 1.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(scaleAfter(c.runs), c.scale) << c.what;
}

// Frames whose cost is a fixed part plus a part that grows with the pixels drawn.
TEST(RenderScale, SettlesWhereTheCostFitsWhateverItsShare) {
    struct Case {
        const char* what;
        double fixedMs, fillMs;  // a frame at scale S takes fixedMs + fillMs * S * S
        double hitchMs;          // three frames this slow at the start, as a busy moment makes
        int slowEvery;           // and then every slowEvery-th frame twice as slow (0: none)
        float settled;           // the scale the most frames are drawn at
    };
    const Case cases[] = {
        {"fill-bound: down to where it fits", 2, 30, 0, 0, 0.5f},
        {"a hitch in a scene whose cost is not in its pixels is no reason to stay small", 12, 3, 40, 0,
         1.0f},
        {"nor are a busy machine's lone slow frames", 12, 3, 40, 25, 1.0f},
        {"half fixed, half fill: the largest step in time", 10, 10, 0, 0, 0.7f},
    };
    for (const Case& c : cases) {
        RenderScale scale;
        ASSERT_TRUE(parseRenderScale("auto", scale));
        int late = 0, framesAtSettled = 0;
        const int kFrames = 3600;
        for (int i = 0; i < kFrames; ++i) {
            const double s = renderScaleNow(scale);
            double ms = i < 3 && c.hitchMs > 0 ? c.hitchMs : c.fixedMs + c.fillMs * s * s;
            if (c.slowEvery > 0 && i % c.slowEvery == c.slowEvery - 1) ms *= 2;
            late += ms > kPeriod;
            framesAtSettled += float(s) == c.settled;
            renderScaleFrameDone(scale, ms, kPeriod);
        }
        EXPECT_GT(framesAtSettled, kFrames * 9 / 10) << c.what;
        EXPECT_LT(late, kFrames / 20) << c.what;
    }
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
