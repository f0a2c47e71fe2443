// The show's linear congruential generator (multiplier 214013, increment 2531011, 15-bit
// output from bits 16..30), starting at state 1, and its jump ahead.
#include "render/random.h"

namespace {
constexpr uint32_t kMultiplier = 214013u, kIncrement = 2531011u;
uint32_t state = 1;
}  // namespace

int32_t nextRandom(uint32_t& generator) {
    generator = generator * kMultiplier + kIncrement;
    return int32_t((generator >> 16) & 0x7FFF);
}

int32_t showRandom() { return nextRandom(state); }

// One draw is the affine map s -> a s + c (mod 2^32); composing the map with itself squares
// it, so `draws` of them are the product of the squarings at the set bits of `draws`.
uint32_t randomStateAfter(uint32_t start, uint32_t draws) {
    uint32_t multiplier = 1, increment = 0;  // the map of the draws taken so far
    uint32_t stepMultiplier = kMultiplier, stepIncrement = kIncrement;  // 2^k draws
    for (; draws != 0; draws >>= 1) {
        if (draws & 1) {
            multiplier *= stepMultiplier;
            increment = increment * stepMultiplier + stepIncrement;
        }
        stepIncrement = stepIncrement * stepMultiplier + stepIncrement;
        stepMultiplier *= stepMultiplier;
    }
    return start * multiplier + increment;
}

uint32_t showRandomState() { return state; }
void setShowRandomState(uint32_t newState) { state = newState; }
