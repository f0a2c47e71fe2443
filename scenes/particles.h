// 500 drifting, additively blended sprites, set up at start-up and stepped per drawn frame.
#pragma once
#include <cstdint>

#include "render/sprite_fill.h"

constexpr int kParticleCount = 500;

struct Particle {
    float x, y, z;
    float size;   // edge length of the sprite quad
    float alpha;  // above 1 is clamped by the colour pipeline
    float vx, vy, vz;
};

void initParticles(float xMin, float xExtent, float yMin, float yExtent, float zMin,
                   float zExtent, float sizeMin, float sizeMax, float alphaMin, float alphaMax);
// One frame's move of every sprite at music time t (none when t holds the field), with the
// random draws of the sprites reborn, in sprite order.
void stepParticles(int32_t t, float step);
void drawParticles(uint32_t texture);
// The lit texels of the sprite texture: each sprite's fill is then kept to where they reach.
void setParticleTexels(const TexelBox& box);
const Particle& particleAt(int index);  // 0..kParticleCount-1, read-only
