// The players' controls: what the keys and the mouse on the seek bar mean (pause, seek, frame
// step), the one pending seek target they leave for the next frame, and when the bar and the
// pointer show. The window procedure hands every key and mouse message here; the main loop
// asks for the frame to draw. Reads the music time last drawn (musicTime); draws nothing.
#pragma once
#include <cstdint>

#include "platform/display.h"

constexpr int kKeySpace = 32, kKeyPageUp = 33, kKeyPageDown = 34, kKeyHome = 36;
constexpr int kKeyLeft = 37, kKeyRight = 39, kKeyP = 'P', kKeyComma = 188, kKeyPeriod = 190;
constexpr int32_t kSeekStepMs = 5000;      // Left / Right
constexpr int64_t kBarShownMs = 2500;      // the bar hides this long after the last control

// The keys as --help lists them.
constexpr const char* kControlKeysHelp =
    "Keys while the show plays:\n"
    "  Space, P          pause / resume (the picture and the music hold where they are)\n"
    "  Left, Right       5 s back / forward\n"
    "  Page Up/Down      start of the previous / next scene\n"
    "  Home              the show's start (music time 0, without the intro)\n"
    "  , .               while paused: one frame back / forward\n"
    "  F, F11, Alt+Enter fullscreen / window (a double-click too)\n"
    "  Escape            end the show\n"
    "Moving the mouse or any of these keys shows the seek bar for 2.5 s; a click or drag on\n"
    "it seeks.\n";

// What one key does to the show standing at music time t: a seek to `target` (a catch-up from
// its window's start), a step to `target` (one more frame from the state as it is), a pause
// toggle, or nothing. Keys that only act while paused (',' '.') do nothing while playing.
enum class KeyEffect { None, TogglePause, Seek, Step };
struct KeyAction {
    KeyEffect effect;
    int32_t target;  // music time for Seek and Step; kShowEndMs or more ends the show
};
KeyAction controlKeyAction(int key, int32_t t, bool paused, double framePeriodMs);

// Steady time in ms, the clock the bar's showing and hiding runs on.
int64_t controlsNowMs();
// Controls act from the show's first frame on; before (the loading image, the intro, a
// --from catch-up) their keys and the mouse are ignored. Arming starts unpaused.
void controlsArm(bool armed);
// Records what a key or mouse message asks for; a window shown again (Activate) has a paused
// picture drawn again; other messages are ignored.
void controlsMessage(const WindowMessage& message, int64_t nowMs);
bool controlsPaused();
// Whether the bar is up at nowMs; shows or hides the pointer with it.
bool controlsBarShown(int64_t nowMs);

// What the main loop does for the frame: the pending control, taken (and so cleared).
enum class FrameKind {
    Play,       // the frame at the music's position
    Seek,       // catch up to `target` and draw it (the music restarts there unless paused)
    Step,       // paused: one more frame, at `target`
    Redraw,     // paused: the held picture again (the bar came or went, or moved)
    Hold,       // paused: nothing to draw
    End,        // a seek past the end: the show is over
};
struct FrameControl {
    FrameKind kind;
    int32_t target;
    int64_t askedAtMs;     // when the key or click asked for the seek or step
};
FrameControl controlsTakeFrame(int64_t nowMs);
