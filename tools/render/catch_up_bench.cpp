// The catch-up bench: per timeline window, the step-only catch-up to its last millisecond (the
// median of several runs) against one drawn catch-up of the same frames at 16x12. Changes the
// stepped state and, during the drawn runs, the frame size (restored after).
#include "tools/render/catch_up_bench.h"

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "render/frame.h"
#include "render/show_state.h"
#include "shell/catch_up.h"
#include "shell/timeline.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kStepRuns = 5;
constexpr int kSmallWidth = 16, kSmallHeight = 12;  // the players' old unseen frames

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int32_t windowLastMs(int window) {
    return window + 1 < 9 ? timelineWindowStart(window + 1) - 1 : kShowEndMs - 1;
}

double stepOnlyMs(int32_t at, int fps) {
    std::vector<double> runs;
    for (int run = 0; run < kStepRuns; ++run) {
        const Clock::time_point start = Clock::now();
        catchUpTo(at, fps);
        runs.push_back(msSince(start));
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

// Every frame stepped and drawn, as a catch-up was before a frame's step stood apart.
double drawnSmallMs(int32_t at, int fps) {
    const FrameLayout saved = frameLayout();
    setFrameSize(kSmallWidth, kSmallHeight);
    setPictureViewport();
    const Clock::time_point start = Clock::now();
    resetShowState();
    for (int32_t t : catchUpTimes(at, fps)) {
        musicTime = t;
        renderFrame();
    }
    glFinish();
    const double ms = msSince(start);
    setFrameSize(saved.width, saved.height);
    setPictureViewport();
    return ms;
}
}  // namespace

void printCatchUpBench(FILE* out, int fps) {
    std::fprintf(out, "catch-up to the last ms of each window at %d fps: steps only (median of %d)"
                      " and every frame drawn at %dx%d (one run)\n",
                 fps, kStepRuns, kSmallWidth, kSmallHeight);
    std::fprintf(out, "%-8s %7s %6s %10s %10s %7s\n", "window", "at ms", "frames", "steps ms",
                 "drawn ms", "ratio");
    for (int window = 0; window < 9; ++window) {
        const int32_t at = windowLastMs(window);
        const size_t frames = catchUpTimes(at, fps).size();
        const double steps = stepOnlyMs(at, fps);
        const double drawn = drawnSmallMs(at, fps);
        std::fprintf(out, "%-8s %7d %6zu %10.2f %10.1f %6.0fx\n", kTimelineWindowNames[window], at,
                     frames, steps, drawn, steps > 0 ? drawn / steps : 0.0);
    }
}
