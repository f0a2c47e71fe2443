// One storey of the office building (corridor, side wing, stairwell and its two stair
// flights) and the stair flight itself, both in the current modelview frame.
#pragma once
#include <cstdint>

// Floors, ceilings, walls, landing slab, dividing wall and the two flights of one storey
// (floor level y = 0, 3 high); the modelview is left as found.
void drawStorey();

// One straight flight of ten steps climbing along +z from (y -0.75, z -1.5) to
// (y 0.75, z 1.5), with side bands, handrails and four posts. A zero flag leaves its part
// out; the modelview is left as found.
void drawStairFlight(int withSteps, int withTopFace, int withBottomStrip, int withSoffit,
                     uint32_t bandTexture, uint32_t railTexture, uint32_t postTexture,
                     uint32_t stepTexture);
