// City at night: a key-framed flight over a crossroads of four two-lane roads lined with
// kerbs, 40 street lamps and 44 textured blocks, with the logo board on a roof.
// Reads cityTextures and the lamp meshes; leaves lighting on, texturing on and the
// modelview changed (the look-at and the quarter turns stay on it).
#include "scenes/city.h"

#include <GL/gl.h>

#include "render/camera.h"
#include "render/emit.h"
#include "scenes/streetlamp.h"
#include "render/show_state.h"

namespace {
// First showing: windows 0 and 1 (down from above onto the crossing); second showing:
// windows 2 and 3 (pan round, drive down the +x road, look up into the sky).
// Point 3 of a window is the next window's point 0.
const CameraKey cityCameraWindows[] = {
    {0, 7000,
     {{9, 17, 18}, {0, 9, 18}, {0, 2, 13.5f}, {0, 1, 5}},
     {{0, 0, -5}, {0, 0, -5}, {0, 0, -5}, {0, 0, -5}}},
    {7000, 10659,
     {{0, 1, 5}, {0, 0.8f, 2}, {0, 0.6f, 1}, {0, 0.5f, 1}},
     {{0, 0, -5}, {0, 0, -5}, {0, 0, -5}, {0, 0, -5}}},
    {10659, 16500,
     {{0, 0.5f, 1}, {0, 0.5f, 1}, {0, 0.5f, 1}, {0, 0.5f, 0}},
     {{0, 0, -5}, {30, 3, -8}, {-40, 0, -8}, {5, 1, 0}}},
    {16500, 21332,
     {{0, 0.5f, 0}, {3, 0.4f, -1}, {8, 0.3f, 0}, {9, 0.2f, 0.5f}},
     {{5, 1, 0}, {6.5f, 0.5f, 4}, {8, 1, -2}, {10, 10, -3}}},
};

struct Building {
    int slot;          // cityTextures facade
    Vector3 step;      // translation from the previous block's centre (accumulates)
    int32_t w, h, d;
};
// Blocks 1-5 line the +x road, 6-11 the -z road; every centre sits at half the block's height.
const Building kBuildings[] = {
    {0, {2.5f, 2.5f, -2}, 3, 5, 2},   {1, {2, -1.5f, 0.5f}, 1, 2, 1},
    {6, {2, 0.5f, -0.5f}, 3, 3, 2},   {5, {3, 0.5f, -1}, 3, 4, 4},
    {0, {3.5f, -1, 1}, 4, 2, 2},      {5, {-11, 0.5f, -2}, 2, 3, 2},
    {6, {0.5f, 0.5f, -3}, 3, 4, 4},   {1, {-0.5f, 1, -3}, 2, 6, 2},
    {0, {0, -2, -1.5f}, 2, 2, 1},     {5, {0, 2, -1.5f}, 2, 6, 2},
    {1, {0, -1.5f, -2}, 2, 3, 2},
};

struct LitQuad {
    Vector3 p, q, r, s;
};
// The kerb: tops and the faces towards the road, along -z and along +x.
const LitQuad kKerbQuads[] = {
    {{0.75f, 0.01f, -16}, {0.75f, 0.01f, -0.75f}, {1, 0.01f, -0.75f}, {1, 0.01f, -16}},
    {{1, 0.01f, -1}, {1, 0.01f, -0.75f}, {16, 0.01f, -0.75f}, {16, 0.01f, -1}},
    {{0.75f, 0.01f, -16}, {0.75f, 0, -16}, {0.75f, 0, -0.75f}, {0.75f, 0.01f, -0.75f}},
    {{0.75f, 0.01f, -0.75f}, {0.75f, 0, -0.75f}, {16, 0, -0.75f}, {16, 0.01f, -0.75f}},
};

constexpr int kLampsPerRow = 5;
constexpr int kRoadTexture = 2, kCrossingTexture = 3, kLogoTexture = 4;

void bindCityTexture(int slot) { glBindTexture(GL_TEXTURE_2D, cityTextures[slot]); }

// The lamps stand at 1, 3, 6, 10 and 15 along the row: each step is one longer than the last.
void drawLampRow(float direction) {
    for (int k = 1; k <= kLampsPerRow; ++k) {
        glTranslatef(0, 0, direction * k);
        drawStreetLamp();
    }
}

void drawLampRows() {
    glPushMatrix();
    glTranslatef(-0.8f, 0, 0);
    drawLampRow(1);
    glPopMatrix();
    glPushMatrix();
    glTranslatef(0, 0, -0.8f);
    glRotatef(-90, 0, 1, 0);  // along +x, arms over the road towards +z
    drawLampRow(-1);
    glPopMatrix();
}

void drawRoadLanes() {
    const TexCoord lane[4] = {{0, 0}, {0, 14}, {1, 14}, {1, 0}};
    bindCityTexture(kRoadTexture);
    glBegin(GL_QUADS);
    emitTexturedQuad({0, 0, -16}, {0, 0, -2}, {0.75f, 0, -2}, {0.75f, 0, -16},
                     lane[0], lane[1], lane[2], lane[3]);
    emitTexturedQuad({2, 0, 0}, {16, 0, 0}, {16, 0, -0.75f}, {2, 0, -0.75f},
                     lane[0], lane[1], lane[2], lane[3]);
    glEnd();
}

void drawCrossing() {
    bindCityTexture(kCrossingTexture);
    glBegin(GL_QUADS);
    emitTexturedQuad({0, 0, -2}, {0, 0, 0}, {2, 0, 0}, {2, 0, -2}, {0, 0}, {0, 1}, {1, 1}, {1, 0});
    glEnd();
}

void drawKerb() {
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_QUADS);
    for (const LitQuad& quad : kKerbQuads) emitLitQuad(quad.p, quad.q, quad.r, quad.s);
    glEnd();
    glEnable(GL_TEXTURE_2D);
}

void drawBuildings() {
    glPushMatrix();
    for (const Building& block : kBuildings) {
        bindCityTexture(block.slot);
        glTranslatef(block.step.x, block.step.y, block.step.z);
        drawBuilding(block.w, block.h, block.d);
    }
    glPopMatrix();
}

void drawLogoBoard() {
    glPushMatrix();
    bindCityTexture(kLogoTexture);
    glTranslatef(9.6f, 4.5f, -1.1f);  // just above the front edge of block 4's roof (4.01)
    drawBox(3, 0.75f, 0.05f);
    glPopMatrix();
}
}  // namespace

bool cityCameraAt(uint32_t localTime, Vector3& eye, Vector3& target) {
    return cameraKeyView(cityCameraWindows, sizeof(cityCameraWindows) / sizeof(cityCameraWindows[0]),
                         localTime, eye, target);
}

void drawBuilding(int32_t width, int32_t height, int32_t depth) {
    float a = width / 2.0f, b = height / 2.0f, c = depth / 2.0f;
    float w = float(width), h = float(height), d = float(depth);
    // The texture repeats once per unit; t runs from the full size at the lower edge to 0.
    struct Face {
        Vector3 corner[4];
        float s, t;  // texture extent
    };
    const Face faces[] = {
        {{{-a, -b, c}, {a, -b, c}, {a, b, c}, {-a, b, c}}, w, h},      // front (+z)
        {{{a, -b, -c}, {-a, -b, -c}, {-a, b, -c}, {a, b, -c}}, w, h},  // back
        {{{-a, -b, -c}, {-a, -b, c}, {-a, b, c}, {-a, b, -c}}, d, h},  // left (-x)
        {{{a, -b, c}, {a, -b, -c}, {a, b, -c}, {a, b, c}}, d, h},      // right
        {{{-a, b, c}, {a, b, c}, {a, b, -c}, {-a, b, -c}}, w, d},      // top
        {{{-a, -b, -c}, {a, -b, -c}, {a, -b, c}, {-a, -b, c}}, w, d},  // bottom
    };
    glBegin(GL_QUADS);
    for (const Face& f : faces)
        emitTexturedQuad(f.corner[0], f.corner[1], f.corner[2], f.corner[3], {0, f.t},
                         {f.s, f.t}, {f.s, 0}, {0, 0});
    glEnd();
    // An untextured roof just above the top face covers it.
    float roof = b + 0.01f;
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_QUADS);
    emitLitQuad({-a, roof, -c}, {-a, roof, c}, {a, roof, c}, {a, roof, -c});
    glEnd();
    glEnable(GL_TEXTURE_2D);
}

void drawCityQuarter() {
    drawLampRows();
    drawRoadLanes();
    drawCrossing();
    drawKerb();
    drawBuildings();
}

void drawCityLayout() {
    drawLogoBoard();
    drawCityQuarter();
    for (int quarter = 1; quarter < 4; ++quarter) {
        glRotatef(90, 0, 1, 0);  // no pop between quarters: the turns accumulate
        drawCityQuarter();
    }
}

// Every local time the timeline gives lies on the path, so the view needs nothing kept.
void cityScene(uint32_t localTime) {
    glEnable(GL_LIGHTING);
    Vector3 eye, target;
    if (cityCameraAt(localTime, eye, target)) lookAtView(eye, target);
    drawCityLayout();
}
