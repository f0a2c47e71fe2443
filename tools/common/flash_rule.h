// The general-flash and red-flash rule applied to a sequence of RGB frames: per pixel
// luminance transitions followed from their last extreme, screen transitions where a quarter
// of the picture makes the same one at once, counted in a sliding one-second window.
// Reads only the frames it is given; no GL.
#pragma once
#include <cstdint>

constexpr double kFlashLuminanceStep = 0.1;   // a transition changes relative luminance this much
constexpr double kFlashDarkLimit = 0.8;       // ... and its darker state lies below this
constexpr double kRedFlashStep = 20;          // a red transition changes (R - G - B) * 320 this much
constexpr double kRedSaturation = 0.8;        // saturated red: R / (R + G + B) at least this
constexpr int kFlashAreaDivisor = 4;          // a quarter of the picture makes a screen transition
constexpr int32_t kFlashWindowMs = 1000;
constexpr int kFlashLimitTransitions = 6;     // three flashes, each two opposing transitions

// Screen transitions of one frame and of the one-second window ending at it (the frames whose
// times lie in (time - 1000, time]).
struct FlashFrame {
    int general = 0, red = 0;              // made at this frame
    int windowGeneral = 0, windowRed = 0;  // in the window ending here
};

// Starts a new sequence of frames of width x height pixels.
void startFlashAnalysis(int width, int height);
// Adds the next frame (width x height RGB, 3 bytes a pixel, any row order) shown at `timeMs`;
// times must not go backwards.
FlashFrame analyseFlashFrame(const uint8_t* rgb, int32_t timeMs);
// sRGB byte to linear light, 0..1.
double linearFromSrgb(uint8_t value);
