// The fixed clock of offline and test runs: frame i of a run from `from` shows music time
// from + round(i * 1000 / fps). A single time asked for starts at its window's first time,
// so every frame-stepped mechanism has seen each frame before it.
#pragma once
#include <cstdint>
#include <vector>

// Music times from `from` up to `to`; with endOnTo the run always ends on `to`.
std::vector<int32_t> fixedClockTimes(int32_t from, int32_t to, int fps, bool endOnTo);
// The first music time of the timeline window that holds `at` (`at` itself past the show).
int32_t fixedClockStart(int32_t at);
// The times that end on `at`, from the start of the window holding it.
std::vector<int32_t> fixedClockTimesAt(int32_t at, int fps);
