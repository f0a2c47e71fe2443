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
// One pass: one queued message, a frame at the music's position while the window is active
// (the caller presents it), the title. True once the show is over: quit, Escape or its end.
bool showPass();
