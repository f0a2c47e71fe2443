// The show's timeline: maps musicTime to the scene that owns it, with its local time, and
// draws the window's fades, inversions and field-of-view ramp around it.
#pragma once
#include <cstdint>

constexpr int32_t kShowEndMs = 160705;  // the first music time that is past the show

extern int32_t creditsTime;  // (musicTime - 32046) % 21332, negative before 32046

// Draws one frame at musicTime; returns 0 once the show is over, else 1. The same as
// stepFrame(musicTime) then drawFrame(musicTime).
int32_t renderFrame();
// One frame's change of the frame-stepped state (eases, fades, particles, random draws) at
// music time t, without drawing.
void stepFrame(int32_t t);
// Draws the frame at music time t from the state as it is, changing none of it; may be called
// any number of times (a paused picture redrawn). 0 once the show is over, else 1.
int32_t drawFrame(int32_t t);

// Which of the nine windows holds music time t (0..8), or -1 past the end.
int timelineWindow(int32_t t);
int32_t timelineWindowStart(int window);  // first music time of a window
// The local time the window's scene gets at music time t (window 0: the beat phase).
int32_t timelineLocalTime(int window, int32_t t);
extern const char* const kTimelineWindowNames[9];
constexpr int kPulseWindow = 5;
