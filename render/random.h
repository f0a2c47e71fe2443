// The show's pseudo-random generator: the classic linear congruential generator with
// outputs 0..32767, starting from state 1 and never seeded, so every run draws the same
// sequence. Scenes that draw random numbers share this one sequence.
#pragma once
#include <cstdint>

constexpr int32_t kShowRandomMax = 32767;

int32_t showRandom();
uint32_t showRandomState();            // for tools that save and restore the sequence
void setShowRandomState(uint32_t state);
