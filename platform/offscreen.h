// A headless OpenGL compatibility context (EGL pbuffer on Mesa) for tests and the offline
// renderer: exactly 8 bits per channel, 24-bit depth, like the window's.
#pragma once

bool offscreenOpen(int width, int height);
void offscreenClose();
const char* offscreenError();
