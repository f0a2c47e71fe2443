// Placeholder until the particle system is built.
#include "scenes/particles.h"

void initParticles(float, float, float, float, float, float, float, float, float, float) {
}

void updateAndDrawParticles(float, uint32_t) {
}
