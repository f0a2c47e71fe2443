// Spawning draws eight numbers per particle from the show's generator, in a fixed order,
// and maps them into the box the start-up values describe.
#include <gtest/gtest.h>

#include "render/random.h"
#include "scenes/particles.h"

TEST(ParticleSpawn, EightDrawsPerParticleInFieldOrder) {
    const uint32_t start = 12345;
    setShowRandomState(start);
    initParticles(-75, 150, -75, 150, 75, -150, 0.5f, 80, 0.1f, 1.2f);
    uint32_t afterInit = showRandomState();

    setShowRandomState(start);
    for (int index = 0; index < kParticleCount; ++index) {
        float r[8];
        for (float& value : r) value = float(showRandom()) / 32767.0f;
        const Particle& p = particleAt(index);
        const float expected[8] = {-75 + 150 * r[0],   -75 + 150 * r[1],   75 - 150 * r[2],
                                   0.5f + 79.5f * r[3], 0.1f + 1.1f * r[4], -75 + 150 * r[5],
                                   -75 + 150 * r[6],   75 - 150 * r[7]};
        const float actual[8] = {p.x, p.y, p.z, p.size, p.alpha, p.vx, p.vy, p.vz};
        for (int field = 0; field < 8; ++field)
            ASSERT_NEAR(actual[field], expected[field], 1e-4)
                << "particle " << index << " field " << field;
    }
    EXPECT_EQ(afterInit, showRandomState());  // 4000 draws, no more
}
