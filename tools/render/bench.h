// Per-scene frame-time statistics for ostrel_render --bench; the pulse's blurred frames, its
// heaviest, get a row of their own.
#pragma once
#include <cstdio>
#include <vector>

struct BenchSample {
    int window;         // timeline window of the frame (-1 past the end)
    double ms;          // time to draw the frame, GL work finished
    bool blurredPulse;  // a pulse frame drawn through the zoom blur
};

void printBenchTable(FILE* out, const std::vector<BenchSample>& samples, double totalSeconds);
