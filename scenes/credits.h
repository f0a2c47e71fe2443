// Credit plates easing into place over the particle field.
#pragma once
#include <cstdint>

constexpr int kCreditPlateCount = 8;

struct CreditPlateState {
    float offset;  // drawn at height -offset
    float alpha;
};

void creditsScene(int32_t localTime);
// One frame of the plates' easing and fading at local time L (the scene calls it every frame).
void animateCreditPlates(int32_t localTime);
CreditPlateState creditPlate(int number);  // plates are numbered 1..8 in draw order
