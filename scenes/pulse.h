// The pulsing lattice of 5832 additive cubes: blurred on the beat, inverted off it.
#pragma once
#include <cstdint>
#include <vector>

constexpr int32_t kPulseBeatMs = 1333;
constexpr int32_t kPulseBlurFirst = 165, kPulseBlurLast = 665;  // beat phases drawn blurred

void pulseScene(int32_t t);
void drawCubeLattice();
void drawPlainBox(float width, float height, float depth);
// The coordinates the lattice uses on every axis, from its stepping rule.
std::vector<float> latticeCoordinates();
