// The picture drawn at a fraction of its size: into the offscreen picture buffer, as if the
// frame were that small, then scaled up into the frame's picture rectangle with linear
// filtering, the bars cleared. At scale 1 the frame is drawn directly, exactly as without this.
#pragma once

constexpr float kLowestRenderScale = 0.25f;

// The picture's size in pixels drawn at `scale` of a picture pictureWidth pixels wide: the
// width rounded, at least 4, and 3/4 of it down (a 4:3 frame with no bars of its own).
void scaledPictureSize(int pictureWidth, float scale, int& width, int& height);
// Whether pictures can be drawn below full size here; the first call that finds the GL without
// framebuffer objects says so on stderr.
bool scaledPictureAvailable();
// Starts a frame of the current layout drawn at `scale` (kLowestRenderScale..1): below 1 the
// offscreen buffer is bound and the frame layout is the small picture's. Returns the scale
// the frame is drawn at: 1 at or above 1, or where the GL has no framebuffer objects (said
// once on stderr).
float beginScaledPicture(float scale);
// After a frame begun below 1: the window's buffer and layout back, the bars cleared, the
// small picture scaled into the picture rectangle and the picture's viewport set. Does
// nothing after a frame drawn at 1.
void endScaledPicture();
