// A headless OpenGL compatibility context (EGL pbuffer on Mesa) for tests and the offline
// renderer: exactly 8 bits per channel, 24-bit depth, like the window's.
#pragma once

bool offscreenOpen(int width, int height);  // false with a message when not at that size
// The same on an OpenGL ES 3 context, where the fixed-function layer is tested natively.
bool offscreenOpenEs3(int width, int height);
// The largest frame a context here can draw, from the pbuffer, viewport and texture limits;
// opens and closes a context of its own (call it while none is open).
bool offscreenLargestFrame(int* width, int* height);
void offscreenClose();
const char* offscreenError();
