// Credit plates easing into place over the particle field.
#pragma once
#include <cstdint>

constexpr int kCreditPlateCount = 8;

struct CreditPlateState {
    float offset;  // drawn at height -offset
    float alpha;
};

// The plates' start values (the particle field is set up, and reset, with the show's).
void resetCredits();
// One frame at local time L and music time t: the particle field's step, then the plates'.
void stepCredits(int32_t localTime, int32_t t);
void drawCredits();  // the field and the plates as they are
// One frame of the plates' easing and fading at local time L (the scene calls it every frame).
void animateCreditPlates(int32_t localTime);
CreditPlateState creditPlate(int number);  // plates are numbered 1..8 in draw order
