// Per-scene frame-time tables: ostrel_render --bench and the players' --stats. The pulse's
// blurred frames, its heaviest, get a row of their own.
#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

struct FrameSample {
    int window;         // timeline window of the frame (-1 past the end)
    double ms;          // time to draw the frame
    bool blurredPulse;  // a pulse frame drawn through the zoom blur
    float scale = 1;    // the render scale it was drawn at
};

// Median, p95 and max frame time per timeline window, and the overall rate. With a budget
// above 0 further columns count the frames that took longer than it and give the render
// scale's median and lowest.
void printFrameTable(FILE* out, const std::vector<FrameSample>& samples, double totalSeconds,
                     double budgetMs = 0);

// The music time each drawn frame showed, and when (steady clock, ms).
struct ClockSample {
    double atMs;
    int32_t musicMs;
};
// How evenly the music time followed the steady clock from frame to frame: the standard
// deviation of (music step - steady step) and the frames that repeated the previous music time,
// from the first step on (before it the picture waits for the sound to start).
void printClockSteadiness(FILE* out, const std::vector<ClockSample>& samples);
// The delays from a seek's key or click to its frame on screen: how many, median and worst.
// Prints nothing without seeks.
void printSeekDelays(FILE* out, const std::vector<double>& delaysMs);
