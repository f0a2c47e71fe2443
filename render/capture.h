// Full-screen post effects: draw a scene into the 512x512 corner of the frame, copy it to the
// capture texture and composite it as a radial zoom blur; and invert the whole frame.
#pragma once

constexpr int kBlurModeH = 'h';  // 14 layers, step 0.01, alpha 1/14
constexpr int kBlurModeG = 'g';  // 9 layers, step 0.03, alpha 1/9
constexpr int kBlurModeF = 'f';  // 50 layers, step 0.01, alpha 0.04

void beginCapture(float fov);
void endCapture(int slot, int mode, float fov);
void invertScreen(float fov);
