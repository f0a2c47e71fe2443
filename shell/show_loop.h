// The player's frames shared by the desktop and web entries: the loading frame, the intro's
// frames, the switch to the show's clock and one pass of the main loop.
#pragma once
#include <cstdint>
#include <vector>

constexpr int32_t kIntroMs = 5000;

void drawLoadingFrame();
// The loading image under a black fade that reaches full cover 3000 ms into the intro.
void drawIntroFrame(int32_t elapsedMs);
// Draws the opening's first flash once, unseen (the next frame clears it), changing no state
// of the show: a driver that pays on the first drawing of a kind (Mesa's llvmpipe compiles a
// shader variant; that frame took 12 to 158 ms instead of about 9) pays before the first
// beat, whose flash it otherwise showed a frame or more late. Called before startShowClock.
void warmUpFirstFlash(float renderScale);
// After the intro: lighting on, the show's perspective and music time 0.
void startShowClock();
// The title's frame rate counts passes from here: at the start and at every seek.
void restartFrameRate(int32_t musicTimeNow);
// The frame at music time t, at the window's current size (the caller presents it), its
// picture drawn at `renderScale` of its size and scaled up; true once the show is over.
bool drawShowFrame(int32_t t, float renderScale = 1);
// The same from the frame-stepped state as it is, nothing stepped (a paused picture redrawn).
bool redrawShowFrame(int32_t t, float renderScale = 1);
// What a pass under the controls did: drew a frame (the caller presents it), held the
// paused picture (nothing to present), or found the show over.
enum class ShowFrame { Drawn, Held, Over };
// The frame at the music's position clockT, or what a control asks for instead: a seek's
// catch-up and frame, a paused frame step or redraw, the picture drawn at `renderScale`; the
// seek bar over it, at the window's own resolution, while it shows.
ShowFrame drawControlledFrame(int32_t clockT, float renderScale = 1);
// After a drawn frame is presented: a seek or step it showed has its delay from the key kept.
void noteFramePresented();
// The delays from a seek's key or click to its frame presented, in ms.
const std::vector<double>& seekDelaysMs();
// Handles every queued message; true when the show is asked to end (quit, or Escape while
// the window is active).
bool showPollMessages();
// Counts the pass and writes the title line.
void finishShowPass();
// One pass: the queued messages, a frame at the music's position `aheadNs` from now (when the
// frame will be on screen), or what the controls ask for, while the window is active; the
// title. `drew` tells whether there is a frame to present. True once the show is over: quit,
// Escape or its end.
bool showPass(bool* drew, int64_t aheadNs = 0);
