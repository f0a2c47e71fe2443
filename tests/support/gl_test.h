// Support for GL tests: a headless 800x600 context with the show's start-up data loaded
// (from the build's data pack) before the first test, and frame read-back helpers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Frame {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // bottom row first, as glReadPixels gives it
    const uint8_t* at(int x, int y) const { return &rgb[(size_t(y) * width + x) * 3]; }
};

Frame readFrame();                       // the whole frame (800x600 unless a test resized it)
// Draws the show at music time t exactly as the player would (renderFrame).
void renderShowAt(int32_t t);
// A one-colour stand-in texture (nearest filtering), so tests can tell surfaces apart.
uint32_t solidTexture(uint8_t red, uint8_t green, uint8_t blue);
