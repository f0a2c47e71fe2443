// The show's window and rendering context, and the window procedure that keeps the key table
// and the activation flag the main loop reads.
#pragma once
#include <cstdint>
#include <string>
#include "platform/display.h"

extern uint8_t keys[256];     // 1 while the key with that virtual-key number is down
extern uint8_t windowActive;  // 0 while minimised; the main loop draws only while it is 1

// Opens the window (fullscreen falls back to a window silently) and builds the start-up scene
// data in its context. `bits` is the colour depth asked for; the context is always 8 bits per
// channel. False with a message and its box caption when no window, context or scene data
// can be had.
bool createGLWindow(const char* title, int width, int height, int bits, bool fullscreen,
                    std::string& error, const char*& caption);
void killGLWindow();
// Takes the drawable's current size as the frame's and sets the viewport on its picture; the
// main loop calls it before every frame, so a resized window is drawn at its new size at once.
void fitFrameToWindow();
void windowProc(const WindowMessage& message);
