// An offscreen colour+depth buffer (a framebuffer object) the picture can be drawn into at a
// size of its own, and its linear-filtered copy into a rectangle of the window's buffer. Leaves
// the window's buffer bound after pictureBufferEnd; while drawing, the offscreen one is.
#pragma once

// Whether the current context has framebuffer objects with blits (GL 3.0, or the ARB extension).
bool pictureBufferSupported();
// Binds the offscreen buffer at width x height pixels (made or resized as needed); false, with
// the window's buffer still bound, when the GL refuses it.
bool pictureBufferBegin(int width, int height);
// Binds the window's buffer again (windowWidth x windowHeight pixels), clears its colour
// outside the rectangle at (x, y) of width x height, and copies the whole offscreen picture
// into that rectangle, filtered linearly. The scissor test and viewport are kept.
void pictureBufferEnd(int x, int y, int width, int height, int windowWidth, int windowHeight);
