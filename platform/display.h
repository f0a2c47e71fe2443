// The program's window: an SDL2 window with an OpenGL compatibility context, its message
// queue translated to WindowMessage, the title, buffer swaps and the error box.
// The show always draws an 800x600 frame; a fullscreen window of another size shows it
// scaled and letterboxed.
#pragma once
#include <cstdint>

enum class WindowMessageKind { Activate, Close, KeyDown, KeyUp, SystemCommand, Quit };

struct WindowMessage {
    WindowMessageKind kind;
    int key;         // classic virtual-key number (Escape = 27) for KeyDown and KeyUp
    bool minimized;  // for Activate
};

constexpr int kKeyEscape = 27;

bool displayOpen(const char* title, int width, int height, bool fullscreen);
bool displayPollMessage(WindowMessage* message);  // at most one message per call
void displayPostQuit();                           // queues a Quit message
void displaySwap();
void displaySetTitle(const char* text);           // does nothing without a window
void displayClose();
const char* displayError();                       // why displayOpen failed
void showErrorBox(const char* caption, const char* text);  // also printed to stderr
