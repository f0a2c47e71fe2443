// Starting the show part-way: the frame-stepped state (particles, credits easing, the show's
// random sequence) is what it would be had the show played from the start of the timeline
// window, so the frames from there are drawn, unseen, on a fixed clock first.
#pragma once
#include <cstdint>
#include <vector>

// Music times of a fixed clock: from + round(i * 1000 / fps) up to `to`; with endOnTo the
// list always ends on `to`.
std::vector<int32_t> fixedClockTimes(int32_t from, int32_t to, int fps, bool endOnTo);
// The first music time of the timeline window that holds `at` (`at` itself past the show).
int32_t catchUpStart(int32_t at);
// Draws every frame from catchUpStart(at) up to, not including, `at` at `fps` frames per
// second into a small frame of the current GL context (never shown); leaves musicTime at the
// last one drawn and the frame size changed: the caller sets its own again.
void catchUpTo(int32_t at, int fps);
