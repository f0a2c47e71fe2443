// Starting the show part-way: the frame-stepped state (particles, credit plates, cameras kept
// between frames, the show's random sequence) is brought to what it would be had the show
// played from the start of the timeline window, by running the steps of the frames from there
// on the fixed clock, without drawing them.
#pragma once
#include <cstdint>
#include <vector>

// The music times stepped before a show started at `at`, at `fps` frames per second: from the
// start of its timeline window up to, not including, `at`.
std::vector<int32_t> catchUpTimes(int32_t at, int fps);
// Every frame-stepped state and the show's random sequence back to their fixed start values:
// those right after start-up set the particle field up.
void resetShowState();
// Resets the show's state, then steps the frames of catchUpTimes(at, fps); the caller then
// shows `at` with renderFrame (step and draw). Draws nothing and leaves GL as it was.
void catchUpTo(int32_t at, int fps);
