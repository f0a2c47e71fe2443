// The seek bar along the bottom of the picture, drawn by the show in its 800x600 overlay
// units: the nine scene windows as segments of the track, the part played lit, the position
// as a marker, and a pause or play sign at its left. Where a pointer on it points in music
// time. Reads the frame's layout; leaves texturing and depth test on, blending and lighting
// off and the show's 90-degree perspective, as a frame starts from.
#pragma once
#include <cstdint>

// Draws the bar over the picture for music time t.
void drawSeekBar(int32_t t, bool paused);
// The music time under the pointer at (x, y) in drawable pixels (origin top left) of a
// width x height frame, clamped to the show; with `anywhere` any height counts (a drag),
// otherwise false when the pointer is not over the bar.
bool seekBarTimeAt(int x, int y, int width, int height, bool anywhere, int32_t& t);
