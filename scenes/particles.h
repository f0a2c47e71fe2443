// 500 drifting, additively blended sprites, set up at start-up and stepped per drawn frame.
#pragma once
#include <cstdint>
void initParticles(float xMin, float xExtent, float yMin, float yExtent, float zMin,
                   float zExtent, float sizeMin, float sizeMax, float alphaMin, float alphaMax);
void updateAndDrawParticles(float step, uint32_t texture);
