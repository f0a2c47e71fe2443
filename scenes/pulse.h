// The pulsing lattice of 5832 additive cubes: blurred on the beat, inverted off it.
#pragma once
#include <cstdint>
#include <vector>

void pulseScene(int32_t t);
void drawCubeLattice();
void drawPlainBox(float width, float height, float depth);
// The coordinates the lattice uses on every axis, from its stepping rule.
std::vector<float> latticeCoordinates();
