// The particle field: 500 sprites drifting through a box, growing and flickering, reborn at
// random places from the show's generator. Steps every sprite (moves, grows, fades, rebirths
// with eight random draws) once per frame unless the music time is a multiple of
// particleHoldModulus. Each sprite is drawn additively with the depth test off,
// scissored to where its texture's lit texels reach; afterwards texturing is on, blending and
// the scissor test off, the depth test on and the modelview as it was.
#include "scenes/particles.h"

#include <GL/gl.h>

#include "render/random.h"
#include "render/sprite_fill.h"
#include "render/show_state.h"

namespace {
constexpr float kRandomScale = 3.0518509e-05f;  // 1/32767: a draw becomes 0..1
constexpr float kGrowthPerStep = 0.01f;          // size and alpha, every update
constexpr float kFadeStep = 0.1f;                // knocked off when out of bounds
constexpr float kSpriteRed = 0.4f, kSpriteGreen = 0.6f, kSpriteBlue = 0.8f;

struct ParticleBounds {
    float xMin, xExtent, yMin, yExtent, zMin, zExtent;  // zExtent negative: z runs down
    float sizeMin, sizeMax, alphaMin, alphaMax;
};

ParticleBounds bounds;
Particle particles[kParticleCount];
TexelBox spriteTexels;  // where the sprite texture is not black; none known: draw whole

float uniform(float min, float extent) { return float(showRandom()) * kRandomScale * extent + min; }

float between(float low, float high) {
    return low + float(showRandom()) * kRandomScale * (high - low);
}

// Eight draws in this order; the velocity comes from the same box as the position.
void respawnParticle(Particle& p) {
    p.x = uniform(bounds.xMin, bounds.xExtent);
    p.y = uniform(bounds.yMin, bounds.yExtent);
    p.z = uniform(bounds.zMin, bounds.zExtent);
    p.size = between(bounds.sizeMin, bounds.sizeMax);
    p.alpha = between(bounds.alphaMin, bounds.alphaMax);
    p.vx = uniform(bounds.xMin, bounds.xExtent);
    p.vy = uniform(bounds.yMin, bounds.yExtent);
    p.vz = uniform(bounds.zMin, bounds.zExtent);
}

void fadeParticle(Particle& p) { p.alpha -= kFadeStep; }

bool outOfBounds(const Particle& p) {
    const ParticleBounds& b = bounds;
    return p.x < b.xMin || p.x > b.xMin + b.xExtent || p.y < b.yMin || p.y > b.yMin + b.yExtent ||
           p.z > b.zMin || p.z < b.zMin + b.zExtent || p.size < b.sizeMin ||
           p.size > b.sizeMax || p.alpha > b.alphaMax;
}

void stepParticle(Particle& p, float step) {
    p.x += step * p.vx;
    p.y += step * p.vy;
    p.z += step * p.vz;
    p.size += kGrowthPerStep;
    p.alpha += kGrowthPerStep;
    if (outOfBounds(p)) fadeParticle(p);
    if (p.alpha < bounds.alphaMin) respawnParticle(p);
}

// The field only moves on frames whose music time is not a multiple of the modulus; a modulus
// of 0 (which the settings may hold) never holds it. 64 bits keep INT32_MIN % -1 defined.
bool particlesHold(int32_t time, int32_t modulus) {
    return modulus != 0 && int64_t(time) % modulus == 0;
}

// Keeps the y axis and the translation, resets x and z: sprites turn about y only.
void makeBillboardMatrix() {
    glPushMatrix();
    float m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    m[0] = 1, m[1] = 0, m[2] = 0;
    m[8] = 0, m[9] = 0, m[10] = 1;
    glLoadMatrixf(m);
}

// The corners are given inside the frame already moved to (x, y, z), so the quad lands at
// twice the position: the field spans -150..150 on x and y while z keeps -75..75.
void drawSprite(const Particle& p) {
    float x = p.x, y = p.y, s = p.size;
    glPushMatrix();
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_BLEND);
    glColor4f(kSpriteRed, kSpriteGreen, kSpriteBlue, p.alpha);
    glPushMatrix();
    glTranslatef(x, y, p.z);
    const float corners[4][3] = {{x - s, y, 0}, {x, y, 0}, {x, y - s, 0}, {x - s, y - s, 0}};
    const bool trimmed = scissorToLitTexels(spriteTexels, corners);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex3f(x - s, y - s, 0);
    glTexCoord2f(0, 0);
    glVertex3f(x - s, y, 0);
    glTexCoord2f(1, 0);
    glVertex3f(x, y, 0);
    glTexCoord2f(1, 1);
    glVertex3f(x, y - s, 0);
    glEnd();
    if (trimmed) glDisable(GL_SCISSOR_TEST);
    glPopMatrix();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glPopMatrix();
}
}  // namespace

void initParticles(float xMin, float xExtent, float yMin, float yExtent, float zMin,
                   float zExtent, float sizeMin, float sizeMax, float alphaMin, float alphaMax) {
    bounds = {xMin, xExtent, yMin, yExtent, zMin, zExtent, sizeMin, sizeMax, alphaMin, alphaMax};
    for (Particle& p : particles) respawnParticle(p);
}

void setParticleTexels(const TexelBox& box) { spriteTexels = box; }

const Particle& particleAt(int index) { return particles[index]; }

void stepParticles(int32_t t, float step) {
    if (particlesHold(t, particleHoldModulus)) return;
    for (Particle& p : particles) stepParticle(p, step);
}

void drawParticles(uint32_t texture) {
    glEnable(GL_TEXTURE_2D);
    makeBillboardMatrix();
    glBindTexture(GL_TEXTURE_2D, texture);
    for (const Particle& p : particles) drawSprite(p);
    glPopMatrix();
}
