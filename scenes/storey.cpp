// A storey of the office: corridor, side wing and stairwell as fixed textured quads, two
// boxes, and the switchback staircase's two flights. Reads officeTextures; binds textures
// as it goes and leaves the modelview as found.
#include "scenes/storey.h"

#include <GL/gl.h>

#include "render/emit.h"
#include "render/show_state.h"

namespace {
// Slots of officeTextures.
constexpr int kWoodBands = 0;  // fa3
constexpr int kWoodRail = 1;   // fa2
constexpr int kMarble = 2;     // marvany3
constexpr int kIron = 3;       // vas1
constexpr int kWall = 5;       // irodahaz_fal1
constexpr int kCeiling = 6;    // plafon1

// A fixed quad of the storey; its texture runs (0,0) (0,1) (repeat,1) (repeat,0) over the
// corners. Corner order makes every normal point into the room the quad bounds.
struct StoreyQuad {
    int textureSlot;
    Vector3 corners[4];
    float repeat;
};

// In drawing order; consecutive quads with the same texture form one batch.
const StoreyQuad kStoreyQuads[] = {
    {kMarble, {{-50, 0, -8.5f}, {-50, 0, -5.5f}, {7, 0, -5.5f}, {7, 0, -8.5f}}, 17},  // corridor floor
    {kMarble, {{4, 0, -5.5f}, {4, 0, 8.5f}, {7, 0, 8.5f}, {7, 0, -5.5f}}, 1},  // wing floor
    {kCeiling, {{7, 2.7f, -8.5f}, {7, 2.7f, -5.5f}, {-50, 2.7f, -5.5f}, {-50, 2.7f, -8.5f}}, 14},
    {kCeiling, {{7, 2.7f, -5.5f}, {7, 2.7f, 8.5f}, {4, 2.7f, 8.5f}, {4, 2.7f, -5.5f}}, 1},
    {kCeiling, {{4, 3, -5.5f}, {4, 2.7f, -5.5f}, {4, 2.7f, -1}, {4, 3, -1}}, 1},  // edge strip
    {kWall, {{-50, 3, -8.5f}, {-50, 0, -8.5f}, {7, 0, -8.5f}, {7, 3, -8.5f}}, 14},  // corridor back
    {kWall, {{7, 3, -8.5f}, {7, 0, -8.5f}, {7, 0, 8.5f}, {7, 3, 8.5f}}, 4},  // wing east
    {kWall, {{4, 3, 8.5f}, {4, 0, 8.5f}, {4, 0, -1.3f}, {4, 3, -1.3f}}, 4},  // wing west
    {kWall, {{4, 2.7f, -1.3f}, {4, 0, -1.3f}, {1, -1.5f, -1.3f}, {1, 1.5f, -1.3f}}, 2},  // by lower flight
    {kWall, {{4, 3, -5.5f}, {4, 0, -5.5f}, {-50, 0, -5.5f}, {-50, 3, -5.5f}}, 17},  // corridor front
    {kWall, {{-7, 3, -5.4f}, {-7, 0, -5.4f}, {4, 0, -5.4f}, {4, 3, -5.4f}}, 4},  // its stairwell side
    {kWall, {{4, 3, -5.4f}, {4, 0, -5.4f}, {4, 0, -5.5f}, {4, 3, -5.5f}}, 1},  // its end face
    {kWall, {{-1, 4.2f, -1.3f}, {-1, 1.5f, -1.3f}, {-1, 1.5f, -5.4f}, {-1, 4.2f, -5.4f}}, 2},  // above landing
    {kWall, {{1, 1.5f, -1.3f}, {1, -1.5f, -1.3f}, {-1, -1.5f, -1.3f}, {-1, 1.5f, -1.3f}}, 2},  // landing end
};

// Drawn with whatever texture the walls left bound.
struct StoreyBox {
    Vector3 centre, size;
};
const StoreyBox kStoreyBoxes[] = {
    {{0, 1.35f, -3.35f}, {2, 0.3f, 4.1f}},  // landing slab
    {{2.5f, 1.5f, -3.35f}, {3, 3, 0.1f}},   // wall between the flights
};

struct FlightPlacement {
    Vector3 translation;
    float turnDegrees;  // about +y
};
const FlightPlacement kFlights[] = {
    {{2.5f, -0.75f, -2.3f}, 90},   // lower: up from the storey below's landing to this floor
    {{2.5f, 0.75f, -4.4f}, 270},   // upper: from this floor up to this storey's landing
};

// A stair flight: ten steps of 0.15 by 0.3 between side bands at x -0.95 and 0.95.
constexpr int kStepCount = 10;
constexpr float kStepRise = 0.15f;
constexpr float kStepRun = 0.3f;
constexpr float kStepHalfWidth = 0.95f;
constexpr float kFlightTop = 0.75f;  // y of the top tread; the flight ends at z = 1.5
constexpr float kFlightEnd = 1.5f;
constexpr float kStepRepeat = 3;

// The optional faces under and behind the steps, in emission order.
const Vector3 kTopFace[4] = {{-1, 0.75f, 1.5f}, {-1, 0.45f, 1.5f}, {1, 0.45f, 1.5f}, {1, 0.75f, 1.5f}};
const Vector3 kBottomStrip[4] = {
    {-1, -0.75f, -1.1f}, {-1, -0.75f, -1.5f}, {1, -0.75f, -1.5f}, {1, -0.75f, -1.1f}};
const Vector3 kSoffit[4] = {{-1, 0.45f, 1.5f}, {-1, -0.75f, -1.1f}, {1, -0.75f, -1.1f}, {1, 0.45f, 1.5f}};

// A sloped bar (side band or handrail) on each side: a prism between x = 0.95s and 1.0s
// from z -1.45 to 1.45, rising 1.5, its lower edge at height `base` at the low end.
struct BarShape {
    float base, height, repeat;
};
const BarShape kSideBand = {-0.75f, 0.5f, 2};
const BarShape kHandrail = {0.05f, 0.2f, 5};
constexpr float kBarInner = 0.95f, kBarOuter = 1.0f;
constexpr float kBarLowZ = -1.45f, kBarHighZ = 1.45f, kBarRise = 1.5f;

// Bar corners: inner/outer, low/high end, lower/upper edge.
enum BarCorner { iL0, iL1, iH0, iH1, oL0, oL1, oH0, oH1 };
// Faces inner, outer, top, bottom, high end, low end; the order for s = -1 mirrors s = +1
// so that every normal still faces out.
const BarCorner kBarFaces[2][6][4] = {
    {{iL1, iL0, iH0, iH1}, {oH1, oH0, oL0, oL1}, {oH1, oL1, iL1, iH1},
     {iH0, iL0, oL0, oH0}, {iH1, iH0, oH0, oH1}, {oL1, oL0, iL0, iL1}},  // s = +1
    {{iH1, iH0, iL0, iL1}, {oL1, oL0, oH0, oH1}, {iH1, iL1, oL1, oH1},
     {oH0, oL0, iL0, iH0}, {oH1, oH0, iH0, iH1}, {iL1, iL0, oL0, oL1}},  // s = -1
};

// Iron posts at both ends of both bars, from the bottom level up to the handrail's top.
const Vector3 kPostCentres[] = {
    {0.975f, -0.25f, -1.475f}, {0.975f, 1.25f, 1.475f},
    {-0.975f, -0.25f, -1.475f}, {-0.975f, 1.25f, 1.475f}};
const Vector3 kPostSize = {0.05f, 1, 0.05f};

void bindOfficeTexture(int slot) {
    glBindTexture(GL_TEXTURE_2D, officeTextures[slot]);
}

void emitRepeatedQuad(const Vector3 (&c)[4], float repeat) {
    emitTexturedQuad(c[0], c[1], c[2], c[3], {0, 0}, {0, 1}, {repeat, 1}, {repeat, 0});
}

void drawStoreyQuads() {
    int bound = -1;
    for (const StoreyQuad& quad : kStoreyQuads) {
        if (quad.textureSlot != bound) {
            if (bound >= 0) glEnd();
            bindOfficeTexture(quad.textureSlot);
            glBegin(GL_QUADS);
            bound = quad.textureSlot;
        }
        emitRepeatedQuad(quad.corners, quad.repeat);
    }
    if (bound >= 0) glEnd();
}

void drawStoreyBoxes() {
    for (const StoreyBox& box : kStoreyBoxes) {
        glPushMatrix();
        glTranslatef(box.centre.x, box.centre.y, box.centre.z);
        drawBox(box.size.x, box.size.y, box.size.z);
        glPopMatrix();
    }
}

void drawStaircase() {
    for (const FlightPlacement& flight : kFlights) {
        glPushMatrix();
        glTranslatef(flight.translation.x, flight.translation.y, flight.translation.z);
        glRotatef(flight.turnDegrees, 0, 1, 0);
        drawStairFlight(1, 0, 1, 1, officeTextures[kWoodBands], officeTextures[kWoodRail],
                        officeTextures[kIron], officeTextures[kMarble]);
        glPopMatrix();
    }
}

// Both sides of one bar shape, twelve faces, inside the caller's batch.
void emitBar(const BarShape& bar) {
    for (int side = 0; side < 2; ++side) {
        const float s = side == 0 ? 1.0f : -1.0f;
        const float low = bar.base, high = bar.base + kBarRise;
        const Vector3 corners[8] = {
            {kBarInner * s, low, kBarLowZ},  {kBarInner * s, low + bar.height, kBarLowZ},
            {kBarInner * s, high, kBarHighZ}, {kBarInner * s, high + bar.height, kBarHighZ},
            {kBarOuter * s, low, kBarLowZ},  {kBarOuter * s, low + bar.height, kBarLowZ},
            {kBarOuter * s, high, kBarHighZ}, {kBarOuter * s, high + bar.height, kBarHighZ}};
        for (const auto& face : kBarFaces[side]) {
            const Vector3 quad[4] = {corners[face[0]], corners[face[1]], corners[face[2]],
                                     corners[face[3]]};
            emitRepeatedQuad(quad, bar.repeat);
        }
    }
}

void drawBar(const BarShape& bar, uint32_t texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glBegin(GL_QUADS);
    emitBar(bar);
    glEnd();
}

void drawPosts(uint32_t texture) {
    for (const Vector3& centre : kPostCentres) {
        glPushMatrix();
        glTranslatef(centre.x, centre.y, centre.z);
        glBindTexture(GL_TEXTURE_2D, texture);
        drawBox(kPostSize.x, kPostSize.y, kPostSize.z);
        glPopMatrix();
    }
}

// Step i (1 = top) in flight order: the riser at its front, then its tread.
void emitSteps() {
    const float w = kStepHalfWidth;
    for (int i = 1; i <= kStepCount; ++i) {
        const float top = kFlightTop - kStepRise * float(i - 1);
        const float bottom = kFlightTop - kStepRise * float(i);
        const float front = kFlightEnd - kStepRun * float(i);
        const float back = kFlightEnd - kStepRun * float(i - 1);
        const Vector3 riser[4] = {{-w, bottom, front}, {-w, top, front}, {w, top, front}, {w, bottom, front}};
        const Vector3 tread[4] = {{-w, top, front}, {-w, top, back}, {w, top, back}, {w, top, front}};
        emitRepeatedQuad(riser, kStepRepeat);
        emitRepeatedQuad(tread, kStepRepeat);
    }
}
}  // namespace

void drawStairFlight(int withSteps, int withTopFace, int withBottomStrip, int withSoffit,
                     uint32_t bandTexture, uint32_t railTexture, uint32_t postTexture,
                     uint32_t stepTexture) {
    drawBar(kSideBand, bandTexture);
    drawBar(kHandrail, railTexture);
    drawPosts(postTexture);
    glBindTexture(GL_TEXTURE_2D, stepTexture);
    glBegin(GL_QUADS);
    if (withSteps) emitSteps();
    if (withTopFace) emitRepeatedQuad(kTopFace, kStepRepeat);
    if (withBottomStrip) emitRepeatedQuad(kBottomStrip, kStepRepeat);
    if (withSoffit) emitRepeatedQuad(kSoffit, kStepRepeat);
    glEnd();
}

void drawStorey() {
    drawStoreyQuads();
    drawStoreyBoxes();  // uses the wall texture still bound
    drawStaircase();
}
