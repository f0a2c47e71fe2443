// The player's frames shared by the desktop and web entries: the loading frame, the intro's
// frames, the switch to the show's clock and one pass of the main loop.
#pragma once
#include <cstdint>

constexpr int32_t kIntroMs = 5000;

void drawLoadingFrame();
// The loading image under a black fade that reaches full cover 3000 ms into the intro.
void drawIntroFrame(int32_t elapsedMs);
// After the intro: lighting on, the show's perspective and music time 0.
void startShowClock();
// The title's frame rate counts passes from here: at the start and at every seek.
void restartFrameRate(int32_t musicTimeNow);
// Handles one queued message; true when the show is asked to end (quit, or Escape while
// the window is active).
bool showEndAsked();
// The frame at music time t, at the window's current size (the caller presents it), its
// picture drawn at `renderScale` of its size and scaled up; true once the show is over.
bool drawShowFrame(int32_t t, float renderScale = 1);
// Counts the pass and writes the title line.
void finishShowPass();
// One pass: one queued message, a frame at the music's position `aheadNs` from now (when the
// frame will be on screen) while the window is active (the caller presents it), the title.
// True once the show is over: quit, Escape or its end.
bool showPass(int64_t aheadNs = 0);
