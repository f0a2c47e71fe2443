// The pulsing lattice of 5832 additive cubes: blurred on the beat, inverted off it.
#pragma once
#include <cstdint>
void pulseScene(int32_t t);
