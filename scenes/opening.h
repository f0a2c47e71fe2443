// Title words flashing on the beat, drawn into the capture area for the 14-layer blur.
#pragma once
#include <cstdint>
constexpr int32_t kOpeningFirstFlashMs = 165;  // music time of the first word's first frame
void resetOpening();               // no shake
// One frame's shake at a beat phase: two random draws while the word flashes and has not
// settled, none otherwise.
void stepOpening(int32_t phase);
void drawOpening(int32_t phase, int32_t t);  // the word with the last stepped shake
