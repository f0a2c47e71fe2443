// Prints median, p95 and max frame times per timeline window, and the overall rate; for the
// players also the frames that missed the display's refresh and the render scale drawn at.
#include "shell/frame_table.h"

#include <algorithm>
#include <cmath>

#include "shell/timeline.h"

namespace {
double percentile(std::vector<double>& sorted, double fraction) {
    // This is the nearest rank. With 20 values at 0.95, 0.95 * 19 + 0.5 = 18.55 gives index 18.
    // The caller must not pass an empty vector, because size() - 1 would wrap.
    size_t index = size_t(fraction * double(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

// The vectors are taken by value, so sorting them leaves the caller's order unchanged.
void printRow(FILE* out, const char* name, std::vector<double> times, std::vector<double> scales,
              double budgetMs) {
    if (times.empty()) return;
    std::sort(times.begin(), times.end());
    // Scales are sorted on their own, so front() is the lowest scale whatever the frame's time.
    std::sort(scales.begin(), scales.end());
    std::fprintf(out, "%-12s %7zu %9.2f %9.2f %9.2f", name, times.size(), percentile(times, 0.5),
                 percentile(times, 0.95), times.back());
    if (budgetMs > 0)
        std::fprintf(out, " %9td %6.2f %6.2f",
                     times.end() - std::upper_bound(times.begin(), times.end(), budgetMs),
                     percentile(scales, 0.5), scales.front());
    std::fprintf(out, "\n");
}
}  // namespace

void printFrameTable(FILE* out, const std::vector<FrameSample>& samples, double totalSeconds,
                     double budgetMs) {
    std::fprintf(out, "%-12s %7s %9s %9s %9s", "scene", "frames", "median", "p95", "max");
    if (budgetMs > 0) std::fprintf(out, " %6s%.1f %6s %6s", ">", budgetMs, "scale", "lowest");
    std::fprintf(out, "\n");
    // Only windows 0 to 8 get rows. Samples past the end (-1) still count in the overall line.
    for (int window = 0; window < 9; ++window) {
        std::vector<double> times, blurred, scales, blurredScales;
        for (const FrameSample& sample : samples) {
            if (sample.window != window) continue;
            times.push_back(sample.ms);
            scales.push_back(sample.scale);
            if (!sample.blurredPulse) continue;
            blurred.push_back(sample.ms);
            blurredScales.push_back(sample.scale);
        }
        printRow(out, kTimelineWindowNames[window], times, scales, budgetMs);
        // A window with no blurred frames prints no "blurred" row, because printRow returns on
        // empty input.
        printRow(out, "  blurred", blurred, blurredScales, budgetMs);
    }
    double rate = totalSeconds > 0 ? double(samples.size()) / totalSeconds : 0;
    std::fprintf(out, "overall: %zu frames in %.2f s, %.1f frames per second\n", samples.size(),
                 totalSeconds, rate);
}

void printClockSteadiness(FILE* out, const std::vector<ClockSample>& samples) {
    double sum = 0, squares = 0;
    size_t steps = 0, repeated = 0, first = 0;
    // The first picture waits for the sound to be heard: that is no stutter.
    while (first + 1 < samples.size() && samples[first + 1].musicMs == samples[0].musicMs) ++first;
    for (size_t i = first + 1; i < samples.size(); ++i) {
        // Music step minus steady step: music +17 ms over 16.5 ms of clock gives 0.5. A constant
        // offset adds nothing to the sd.
        const double residual = (samples[i].musicMs - samples[i - 1].musicMs) -
                                (samples[i].atMs - samples[i - 1].atMs);
        sum += residual;
        squares += residual * residual;
        steps += 1;
        if (samples[i].musicMs == samples[i - 1].musicMs) repeated += 1;
    }
    const double mean = steps ? sum / steps : 0;
    // The variance is taken as mean of squares minus squared mean. Rounding can make that slightly
    // negative, so it is clamped before sqrt.
    const double sd = steps ? std::sqrt(std::max(0.0, squares / steps - mean * mean)) : 0;
    std::fprintf(out, "clock: frame-to-frame residual sd %.2f ms over %zu steps, %zu repeated frames\n",
                 sd, steps, repeated);
}

void printSeekDelays(FILE* out, const std::vector<double>& delaysMs) {
    if (delaysMs.empty()) return;
    std::vector<double> sorted = delaysMs;
    std::sort(sorted.begin(), sorted.end());
    std::fprintf(out, "seeks: %zu, key to frame on screen median %.0f ms, worst %.0f ms\n",
                 sorted.size(), sorted[sorted.size() / 2], sorted.back());
}
