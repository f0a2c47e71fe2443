// The program's window: an SDL2 window with an OpenGL compatibility context, its message
// queue translated to WindowMessage, the title, buffer swaps and the error box.
// The window is resizable and fullscreen takes the desktop's resolution; the show draws at
// the drawable's size in pixels.
#pragma once
#include <cstdint>

enum class WindowMessageKind {
    Activate, Close, KeyDown, KeyUp, SystemCommand, Quit, MouseMove, MouseDown, MouseUp
};

struct WindowMessage {
    WindowMessageKind kind;
    int key;         // classic virtual-key number (Escape = 27) for KeyDown and KeyUp
    bool minimized;  // for Activate
    int x = 0, y = 0;  // the pointer in drawable pixels, origin top left, for the mouse kinds
    int clicks = 0;    // MouseDown: 1 for a single click, 2 for a double click
    bool repeat = false;  // KeyDown: sent by the key's auto-repeat while it is held
};

constexpr int kKeyEscape = 27;

bool displayOpen(const char* title, int width, int height, bool fullscreen);
bool displayPollMessage(WindowMessage* message);  // at most one message per call
void displayPostQuit();                           // queues a Quit message
void displaySwap();
// The display's refresh period (from its mode; 60 Hz when unknown): the time a swapped frame
// waits, on average, before it is on screen.
double displayRefreshPeriodMs();
double displayLastSwapWaitMs();  // how long the last swap waited for the frame timer
// The drawable's size in pixels now (0x0 without a window); it changes when the window does.
void displayDrawableSize(int* width, int* height);
void displaySetTitle(const char* text);           // does nothing without a window
// Shows or hides the pointer over the window (the page's canvas).
void displayShowCursor(bool shown);
// Switches between the desktop's fullscreen at its own resolution and a window; the window
// gets back the size and place it had before (a program that opened fullscreen gets the size
// it was asked to open at, centred). The GL context and everything in it stay.
void displaySetFullscreen(bool fullscreen);
bool displayIsFullscreen();
// Lets the window system's pending events update the window (its size above all) without
// taking them from the queue: for loops that draw but do not read messages yet.
void displayPumpMessages();
void displayClose();
const char* displayError();                       // why displayOpen failed
void showErrorBox(const char* caption, const char* text);  // also printed to stderr
