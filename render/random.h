// The show's pseudo-random generator: the classic linear congruential generator with
// outputs 0..32767, starting from state 1 and never seeded, so every run draws the same
// sequence. Scenes that draw random numbers share this one sequence.
#pragma once
#include <cstdint>

constexpr int32_t kShowRandomMax = 32767;

int32_t showRandom();
uint32_t showRandomState();            // for tools that save and restore the sequence
void setShowRandomState(uint32_t state);
// The next number after a private copy of a state, which it advances: a drawing regenerates
// the numbers its frame's step took without touching the show's sequence.
int32_t nextRandom(uint32_t& state);
// The state `draws` numbers after `state`, worked out in O(log draws) steps, so a step can
// pass over the numbers its drawing regenerates without drawing them one by one.
uint32_t randomStateAfter(uint32_t state, uint32_t draws);
