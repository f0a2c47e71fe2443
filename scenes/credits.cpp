// Credits: eight textured plates slide and fade in four timed groups over the particle field.
// Steps, once per frame: the particle field, then the plates (offsets ease by easingDivisor,
// alphas step by fixed amounts). Reads the credit textures and particleTexture; leaves
// blending off, the depth test and texturing on, and the modelview translated by the camera.
#include "scenes/credits.h"

#include <GL/gl.h>

#include <cstdint>

#include "render/emit.h"
#include "scenes/particles.h"
#include "render/show_state.h"

namespace {
constexpr float kCameraDistance = 200;
constexpr float kParticleStep = 0.02f;

struct CreditPlate {
    const uint32_t* texture;
    float width, height;
    float column;  // x of the column the plate slides in
};

// In draw order; plates are numbered from 1 in this table.
const CreditPlate kPlates[kCreditPlateCount] = {
    {&creditMerikTexture, 220, 120, 150}, {&creditTolanTexture, 220, 120, 150},
    {&creditOrnTexture, 220, 120, 150},   {&creditCodTexture, 100, 80, -150},
    {&creditGfxTexture, 100, 80, -150},   {&creditMdlTexture, 100, 80, -150},
    {&creditSyncTexture, 100, 80, -150},  {&creditZikTexture, 100, 80, -150},
};

// The local-time windows of the four groups. A phase's fades run only while its gate plate's
// alpha is not above 1 (gate 0: every frame, without a bound).
struct CreditsPhase {
    int32_t first, last;
    int gatePlate;
};
const CreditsPhase kPhases[] = {
    {INT32_MIN, 5332, 1},
    {5333, 10665, 2},
    {10666, 15998, 3},
    {15999, INT32_MAX, 0},
};

// Offsets are compared exactly, so a slide towards a target may never settle: that keeps
// the plates creeping, as the show does.
enum EaseWhen { kUnlessAtTarget, kWhileBelow, kWhileAbove };
struct PlateEase {
    int phase, plate;
    float target;
    EaseWhen when;
};
const PlateEase kEases[] = {
    {0, 1, 0, kUnlessAtTarget}, {0, 8, -75, kUnlessAtTarget}, {0, 7, 75, kUnlessAtTarget},
    {1, 5, 0, kWhileBelow},     {1, 4, 75, kWhileBelow},      {1, 7, -75, kWhileAbove},
    {1, 2, 0, kWhileAbove},     {2, 4, 0, kUnlessAtTarget},   {2, 5, 75, kWhileBelow},
    {2, 6, -75, kWhileAbove},   {2, 3, 0, kWhileBelow},
};

struct PlateFade {
    int phase, plate;
    float step;
};
const PlateFade kFades[] = {
    {0, 7, 0.05f},  {0, 1, 0.05f},  {0, 8, 0.05f},                                   //
    {1, 1, -0.05f}, {1, 8, -0.05f}, {1, 2, 0.05f},  {1, 5, 0.05f}, {1, 4, 0.05f},    //
    {2, 2, -0.05f}, {2, 7, -0.05f}, {2, 3, 0.05f},  {2, 6, 0.05f},                   //
    {3, 3, -0.03f}, {3, 6, -0.03f}, {3, 5, -0.03f}, {3, 4, -0.03f},
};

const CreditPlateState kPlateStarts[kCreditPlateCount] = {
    {-120, 0}, {120, 0}, {-120, 0}, {-150, 0}, {-75, 0}, {0, 0}, {-75, 0}, {150, 0},
};
// Kept for the whole run: the scene is shown once.
CreditPlateState plates[kCreditPlateCount] = {
    kPlateStarts[0], kPlateStarts[1], kPlateStarts[2], kPlateStarts[3],
    kPlateStarts[4], kPlateStarts[5], kPlateStarts[6], kPlateStarts[7],
};

CreditPlateState& plate(int number) { return plates[number - 1]; }

int phaseAt(int32_t localTime) {
    int phase = 0;
    while (localTime > kPhases[phase].last) ++phase;
    return phase;
}

bool wantsEase(float value, const PlateEase& ease) {
    switch (ease.when) {
        case kUnlessAtTarget: return value != ease.target;
        case kWhileBelow: return value < ease.target;
        case kWhileAbove: return value > ease.target;
    }
    return false;
}

void easePlates(int phase) {
    for (const PlateEase& ease : kEases) {
        float& offset = plate(ease.plate).offset;
        if (ease.phase == phase && wantsEase(offset, ease))
            offset = offset - (offset - ease.target) / easingDivisor;
    }
}

void fadePlates(int phase) {
    int gate = kPhases[phase].gatePlate;
    if (gate != 0 && plate(gate).alpha > 1) return;
    for (const PlateFade& fade : kFades)
        if (fade.phase == phase) plate(fade.plate).alpha += fade.step;
}

// A textured quad in the local x-z plane; after the scene's rotation its (0, 0) corner is
// the upper left one.
void drawFlatQuad(float w, float h) {
    glBegin(GL_QUADS);
    emitTexturedQuad({-w / 2, 0, -h / 2}, {-w / 2, 0, h / 2}, {w / 2, 0, h / 2},
                     {w / 2, 0, -h / 2}, {0, 0}, {0, 1}, {1, 1}, {1, 0});
    glEnd();
}

void drawCreditPlate(float w, float h, uint32_t texture, float alpha) {
    glDisable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, alpha);
    glPushMatrix();
    glBindTexture(GL_TEXTURE_2D, texture);
    drawFlatQuad(w, h);
    glPopMatrix();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

// The rotation turns the plates' x-z plane to face the camera; each column is one
// translation from the previous one (150, then -300).
void drawPlates() {
    glPushMatrix();
    glRotatef(90, 1, 0, 0);
    float column = 0;
    for (int i = 0; i < kCreditPlateCount; ++i) {
        const CreditPlate& p = kPlates[i];
        if (p.column != column) {
            glTranslatef(p.column - column, 0, 0);
            column = p.column;
        }
        glPushMatrix();
        glTranslatef(0, 0, plates[i].offset);
        drawCreditPlate(p.width, p.height, *p.texture, plates[i].alpha);
        glPopMatrix();
    }
    glPopMatrix();
}
}  // namespace

void resetCredits() {
    for (int i = 0; i < kCreditPlateCount; ++i) plates[i] = kPlateStarts[i];
}

void animateCreditPlates(int32_t localTime) {
    int phase = phaseAt(localTime);
    easePlates(phase);
    fadePlates(phase);
}

CreditPlateState creditPlate(int number) { return plate(number); }

void stepCredits(int32_t localTime, int32_t t) {
    stepParticles(t, kParticleStep);
    animateCreditPlates(localTime);
}

void drawCredits() {
    glTranslatef(0, 0, -kCameraDistance);
    glPushMatrix();
    drawParticles(particleTexture);
    glPopMatrix();
    drawPlates();
}
