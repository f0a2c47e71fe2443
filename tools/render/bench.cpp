// Prints median, p95 and max frame times per timeline window, and the overall rate.
#include "tools/render/bench.h"

#include <algorithm>

#include "shell/timeline.h"

namespace {
// Takes the nearest rank, rounding half up: index = fraction × (n − 1) + 0.5, truncated, then
// clamped to the last element. For example, 20 sorted times at 0.95 give 18.05 + 0.5, so index 18.
// The vector must not be empty; printRow checks this before calling.
double percentile(std::vector<double>& sorted, double fraction) {
    size_t index = size_t(fraction * double(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

// Takes the times by value, so sorting here leaves the caller's vector unchanged. An empty list
// prints nothing, so a window without frames, or without blurred frames, gets no row.
void printRow(FILE* out, const char* name, std::vector<double> times) {
    if (times.empty()) return;
    std::sort(times.begin(), times.end());
    std::fprintf(out, "%-12s %7zu %9.2f %9.2f %9.2f\n", name, times.size(), percentile(times, 0.5),
                 percentile(times, 0.95), times.back());
}
}  // namespace

void printBenchTable(FILE* out, const std::vector<BenchSample>& samples, double totalSeconds) {
    std::fprintf(out, "%-12s %7s %9s %9s %9s\n", "scene", "frames", "median", "p95", "max");
    // Samples whose window is -1 (past the end) fall in none of the nine rows, but they are still
    // counted in the overall rate below.
    for (int window = 0; window < 9; ++window) {
        std::vector<double> times, blurred;
        for (const BenchSample& sample : samples) {
            if (sample.window != window) continue;
            times.push_back(sample.ms);
            if (sample.blurredPulse) blurred.push_back(sample.ms);
        }
        printRow(out, kTimelineWindowNames[window], times);
        printRow(out, "  blurred", blurred);
    }
    // A zero or negative duration gives a rate of 0 rather than a division by zero.
    double rate = totalSeconds > 0 ? double(samples.size()) / totalSeconds : 0;
    std::fprintf(out, "overall: %zu frames in %.2f s, %.1f frames per second\n", samples.size(),
                 totalSeconds, rate);
}
