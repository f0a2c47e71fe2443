// Per-scene frame-time statistics for ostrel_render --bench.
#pragma once
#include <cstdio>
#include <vector>

struct BenchSample {
    int window;      // timeline window of the frame (-1 past the end)
    double ms;       // time to draw the frame, GL work finished
};

void printBenchTable(FILE* out, const std::vector<BenchSample>& samples, double totalSeconds);
