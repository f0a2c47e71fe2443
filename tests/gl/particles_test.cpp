// The particle field on the GL context: which frames step it (the hold rule), how the box
// bounds fade a particle, and where the sprites land (twice their position, facing the viewer).
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

#include "render/random.h"
#include "scenes/particles.h"
#include "render/show_state.h"

namespace {
constexpr float kStep = 0.02f;

void initPackField() { initParticles(-75, 150, -75, 150, 75, -150, 0.5f, 80, 0.1f, 1.2f); }

std::vector<Particle> snapshot() {
    std::vector<Particle> field;
    for (int i = 0; i < kParticleCount; ++i) field.push_back(particleAt(i));
    return field;
}

bool same(const Particle& a, const Particle& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.size == b.size && a.alpha == b.alpha &&
           a.vx == b.vx && a.vy == b.vy && a.vz == b.vz;
}

bool movedBy(const Particle& now, const Particle& before, float step) {
    return now.x == before.x + step * before.vx && now.y == before.y + step * before.vy &&
           now.z == before.z + step * before.vz && now.size == before.size + 0.01f &&
           now.vx == before.vx && now.vy == before.vy && now.vz == before.vz;
}

// How many numbers the generator gave between two of its states.
int drawsBetween(uint32_t from, uint32_t to) {
    int draws = 0;
    for (uint32_t state = from; state != to && draws <= 100000; ++draws) {
        setShowRandomState(state);
        showRandom();
        state = showRandomState();
    }
    setShowRandomState(to);
    return draws;
}

void updateAt(int32_t time, int32_t modulus, float step) {
    particleHoldModulus = modulus;
    stepParticles(time, step);
}
}  // namespace

TEST(ParticleUpdate, HoldsOnMultiplesOfTheModulusOnly) {
    const struct {
        int32_t modulus, time;
        bool moves;
    } cases[] = {
        {1, 36001, false},  // every time is a multiple: frozen
        {0, 36000, true},   // 0 never holds
        {7, 35000, false}, {7, 35001, true}, {-7, 35000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "modulus " << c.modulus << " at " << c.time);
        initPackField();
        std::vector<Particle> before = snapshot();
        uint32_t stateBefore = showRandomState();
        updateAt(c.time, c.modulus, kStep);
        int draws = drawsBetween(stateBefore, showRandomState());
        int moved = 0, reborn = 0;
        for (int i = 0; i < kParticleCount; ++i) {
            const Particle& now = particleAt(i);
            if (!c.moves) {
                EXPECT_TRUE(same(now, before[i])) << "particle " << i;
            } else if (movedBy(now, before[i], kStep)) {
                ++moved;
            } else {
                ++reborn;
            }
        }
        EXPECT_EQ(draws, reborn * 8);  // each rebirth draws eight numbers
        if (c.moves) {
            EXPECT_GT(moved, kParticleCount * 9 / 10);
        }
    }
}

// A box of zero size at (x, y, z) gives every particle that position and velocity; one step
// of 1 doubles it. Inside the bounds alpha gains 0.01, outside it also loses 0.1.
TEST(ParticleUpdate, LeavingTheBoxFadesTheParticle) {
    const struct {
        float x, y, z, step;
        bool inside;
    } cases[] = {
        {0, 0, 0, 1, true},   {5, 0, 0, 1, false},   {-5, 0, 0, 1, false},
        {0, 5, 0, 1, false},  {0, -5, 0, 1, false},  {0, 0, 75, 1, false},
        {0, 0, -75, 1, false}, {0, 0, 75, 0, true},  {0, 0, -75, 0, true},  // bounds inclusive
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "box at " << c.x << ", " << c.y << ", " << c.z
                                        << " step " << c.step);
        initParticles(c.x, 0, c.y, 0, c.z, 0, 0.5f, 80, 0.5f, 1.0f);
        int index = 0;  // one whose alpha neither passes 1 nor drops below 0.5 this step
        while (particleAt(index).alpha < 0.6f || particleAt(index).alpha > 0.98f ||
               particleAt(index).size > 79)
            ++index;
        Particle before = particleAt(index);
        updateAt(36001, 0, c.step);
        const Particle& now = particleAt(index);
        EXPECT_EQ(now.x, c.x + c.step * c.x);
        EXPECT_EQ(now.z, c.z + c.step * c.z);
        float grown = before.alpha + 0.01f;
        EXPECT_EQ(now.alpha, c.inside ? grown : grown - 0.1f);
    }
}

// Seen through a camera turned about y, each sprite still faces the viewer and covers
// 2x - size .. 2x and 2y - size .. 2y at depth z.
TEST(ParticleSprites, DrawnAtTwiceTheirPositionFacingTheViewer) {
    initPackField();
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-320, 320, -240, 240, 0, 1000);  // 1.25 pixels a unit, nothing clipped
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0, 0, -200);
    glRotatef(40, 0, 1, 0);

    std::vector<float> buffer(kParticleCount * 2 * (2 + 3 * 7) + 16);
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    drawParticles(particleTexture);  // the field as it was set up
    GLint used = glRenderMode(GL_RENDER);
    ASSERT_GT(used, 0);

    // Each quad comes back as two triangles (p, q, s), (q, r, s); p is (2x - s, 2y - s) and
    // r is (2x, 2y), at window depth z mapped from the eye's -200 + z.
    GLint i = 0;
    for (int index = 0; index < kParticleCount; ++index) {
        const Particle& p = particleAt(index);
        float firstTriangle[3][7], secondTriangle[3][7];
        for (float(*triangle)[7] : {firstTriangle, secondTriangle}) {
            ASSERT_EQ(GLint(buffer[i]), GL_POLYGON_TOKEN);
            ASSERT_EQ(GLint(buffer[i + 1]), 3);
            i += 2;
            for (int k = 0; k < 3; ++k, i += 7)
                for (int f = 0; f < 7; ++f) triangle[k][f] = buffer[i + f];
        }
        auto windowX = [](float eyeX) { return (eyeX + 320) * 1.25f; };
        auto windowY = [](float eyeY) { return (eyeY + 240) * 1.25f; };
        SCOPED_TRACE(testing::Message() << "particle " << index);
        EXPECT_NEAR(firstTriangle[0][0], windowX(2 * p.x - p.size), 1e-2);
        EXPECT_NEAR(firstTriangle[0][1], windowY(2 * p.y - p.size), 1e-2);
        EXPECT_NEAR(secondTriangle[1][0], windowX(2 * p.x), 1e-2);
        EXPECT_NEAR(secondTriangle[1][1], windowY(2 * p.y), 1e-2);
        EXPECT_NEAR(firstTriangle[0][2], (200 - p.z) / 1000, 1e-5);
        EXPECT_NEAR(firstTriangle[0][6], p.alpha > 1 ? 1 : p.alpha, 1e-5);
    }
}
