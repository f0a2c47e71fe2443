// Starting the show part-way: the frame-stepped state (particles, credits easing, the show's
// random sequence) is what it would be had the show played from the start of the timeline
// window, so the frames from there are drawn, unseen, on the fixed clock first.
#pragma once
#include <cstdint>
#include <vector>

// The music times drawn unseen before a show started at `at`, at `fps` frames per second:
// from the start of its timeline window up to, not including, `at`.
std::vector<int32_t> catchUpTimes(int32_t at, int fps);
// Makes the following frames small ones of the current GL context (never shown); the caller
// sets its own frame size again when the catch-up is over.
void useUnseenFrame();
// Draws the catch-up frame at music time t.
void drawUnseenFrame(int32_t t);
// Every frame-stepped state and the show's random sequence back to their fixed start values.
void resetShowState();
// Resets the show's state, then brings it to where it is just before the frame at `at` is drawn
// on the fixed clock at `fps` from the start of at's window; the caller then draws `at` with
// renderFrame (step and draw). Leaves the frame's size as it was.
void catchUpTo(int32_t at, int fps);
