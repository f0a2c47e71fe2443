// Full-screen post effects: draw a scene into the capture square at the picture's corner (512x512
// at 800x600), copy it to the capture texture and composite it over the picture as a radial zoom
// blur; and invert the picture.
#pragma once

constexpr int kBlurModeH = 'h';  // 14 layers, step 0.01, alpha 1/14
constexpr int kBlurModeG = 'g';  // 9 layers, step 0.03, alpha 1/9
constexpr int kBlurModeF = 'f';  // 50 layers, step 0.01, alpha 0.04

// Gives the capture texture storage at the current frame's capture size (needs a context).
void createCaptureTextures();
void beginCapture(float fov);
void endCapture(int slot, int mode, float fov);
void invertScreen(float fov);
