// Starting the show part-way: the frame-stepped state (particles, credits easing, the show's
// random sequence) is what it would be had the show played from the start of the timeline
// window, so the frames from there are drawn, unseen, on the fixed clock first.
#pragma once
#include <cstdint>

// Draws every frame from fixedClockStart(at) up to, not including, `at` at `fps` frames per
// second into a small frame of the current GL context (never shown); leaves musicTime at the
// last one drawn and the frame size changed: the caller sets its own again.
void catchUpTo(int32_t at, int fps);
