// The show's linear congruential generator (multiplier 214013, increment 2531011, 15-bit
// output from bits 16..30), starting at state 1.
#include "render/random.h"

namespace {
uint32_t state = 1;
}

int32_t showRandom() {
    state = state * 214013u + 2531011u;
    return int32_t((state >> 16) & 0x7FFF);
}

uint32_t showRandomState() { return state; }
void setShowRandomState(uint32_t newState) { state = newState; }
