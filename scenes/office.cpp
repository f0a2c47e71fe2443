// The office walk: lights 'i', a three-window Bézier camera, the field of view zooming onto
// door 1 and closing at the end, the 24 doors and three storeys, and a black fade. Steps the
// camera's view, which is kept once the path has ended. Reads officeTextures, greetingLogos
// and ownLogoTexture; leaves lighting on.
#include "scenes/office.h"

#include <GL/gl.h>
#include <cstddef>
#include <cstdint>

#include "render/camera.h"
#include "render/scenedata.h"
#include "scenes/door.h"
#include "scenes/storey.h"
#include "render/overlays.h"
#include "render/show_state.h"

namespace {
// Camera windows in local ms, [start, end), with the eye's and the target's control
// points; each window starts where the one before ends.
const CameraKey kCameraKeys[] = {
    {0, 6600,  // from the wing into the corridor and back to door 1
     {{6, 2, 7}, {10.7f, 2, -9.5f}, {-7.1f, 2, -11}, {5.5f, 2, -5}},
     {{6, 1, 0}, {0.2f, 1.9f, -8}, {0.2f, 1.9f, -8}, {6.5f, 1.9f, -8.7f}}},
    {6600, 8000,  // up through the stairwell
     {{5.5f, 2, -5}, {-2, 3.4f, -4.4f}, {-2, 2.7f, -2.4f}, {5, 5.6f, -2.1f}},
     {{6.5f, 1.9f, -8.7f}, {9.3f, 0.1f, -4.2f}, {9.3f, 5.4f, -2.4f}, {5.6f, 4.1f, -6.6f}}},
    {8000, 21314,  // down the upper corridor
     {{5, 5.6f, -2.1f}, {7, 5.2f, -9}, {-7.3f, 5.2f, -7}, {-15.6f, 5.2f, -7}},
     {{5.6f, 4.1f, -6.6f}, {1.6f, 4.1f, -7}, {-10.6f, 5.3f, -7}, {-17.3f, 5.3f, -7}}},
};
constexpr size_t kCameraKeyCount = sizeof(kCameraKeys) / sizeof(kCameraKeys[0]);

// Field of view phases: base + direction * (t - first) * perMs * span, not below lowest,
// formed in extended precision from the integer difference.
struct FovPhase {
    int32_t first, last;
    float base;
    int direction;
    float perMs, span, lowest;
};
constexpr int32_t kClosingStart = 21314;  // camera frozen, view narrowing, fade
constexpr float kClosingPerMs = 0.00025119318f;
const FovPhase kFovPhases[] = {
    {5400, 5800, 90, -1, 0.0025f, 60, 0},    // zoom onto door 1
    {5801, 6199, 30, 0, 0, 0, 0},            // hold
    {6200, 6600, 30, 1, 0.0025f, 60, 0},     // back out
    {kClosingStart, INT32_MAX, 90, -1, kClosingPerMs, 170, 2},  // closing to 2 degrees
};

// The door chain: each move is made in the previous door's frame (a turn is 180 degrees
// about y), then a door is drawn. Plate: greeting logo 1..14, or kOwnLogo.
constexpr int kOwnLogo = 0;
struct DoorMove {
    Vector3 move;
    bool turn;
    int plate;
};
const DoorMove kDoorChain[] = {
    {{5.5f, 1, -8.46f}, false, 1},  // ground floor, back wall
    {{-4, 0, 0}, false, 2},
    {{0, 0, 2.9f}, true, 3},        // ground floor, front wall
    {{0, 3, 0}, false, 4},          // upper floor, front wall, going west
    {{4, 0, 0}, false, 5},
    {{4, 0, 0}, false, 6},
    {{4, 0, 0}, false, 7},
    {{4, 0, 0}, false, 8},
    {{4, 0, 0}, false, kOwnLogo},
    {{4, 0, 0}, false, kOwnLogo},
    {{4, 0, 0}, false, kOwnLogo},
    {{4, 0, 0}, false, kOwnLogo},
    {{4, 0, 0}, false, kOwnLogo},
    {{0, 0, 2.9f}, true, kOwnLogo},  // upper floor, back wall, going east
    {{4, 0, 0}, false, kOwnLogo},
    {{4, 0, 0}, false, kOwnLogo},
    {{4, 0, 0}, false, kOwnLogo},
    {{4, 0, 0}, false, kOwnLogo},
    {{4, 0, 0}, false, 9},
    {{4, 0, 0}, false, 10},
    {{4, 0, 0}, false, 11},
    {{4, 0, 0}, false, 12},
    {{4, 0, 0}, false, 13},
    {{4, 0, 0}, false, 14},
};
constexpr int kDoorTextureSlot = 0;  // fa3, every leaf

// Floor levels of the three storeys, each reached by a translation from the one before:
// ground floor, the storey below, the upper floor.
const float kStoreyMoves[] = {0, -3, 6};

// Kept between frames and between visits. Only the path writes it, except when the scene
// starts past the path's end (see placeOfficeCamera).
OfficeView officeView = {{0, 0, 0}, {0, 0, 0}};
bool officeViewPlaced = false;

uint32_t plateTexture(int plate) {
    return plate == kOwnLogo ? ownLogoTexture : greetingLogos[plate - 1];
}
}  // namespace

bool officeCameraAt(int32_t t, OfficeView& view) {
    return cameraKeyView(kCameraKeys, kCameraKeyCount, uint32_t(t), view.eye, view.target);
}

OfficeView placeOfficeCamera(int32_t t) {
    if (officeCameraAt(t, officeView)) {
        officeViewPlaced = true;
    } else if (!officeViewPlaced) {
        // The scene began past the path: look as the path's last window ends, rather than
        // from the origin at the origin.
        const CameraKey& last = kCameraKeys[kCameraKeyCount - 1];
        officeView = {last.eye[3], last.target[3]};
    }
    return officeView;
}

bool officeFieldOfView(int32_t t, float& fov) {
    for (const FovPhase& phase : kFovPhases) {
        if (t < phase.first || t > phase.last) continue;
        const long double elapsed = t - phase.first;
        const long double v =
            phase.base + phase.direction * elapsed * phase.perMs * phase.span;
        fov = float(v > phase.lowest ? v : phase.lowest);
        return true;
    }
    return false;
}

bool officeFadeAlpha(int32_t t, float& alpha) {
    if (t < kClosingStart) return false;
    alpha = float((long double)(t - kClosingStart) * kClosingPerMs);
    return true;
}

void drawOfficeDoors() {
    glPushMatrix();
    for (const DoorMove& door : kDoorChain) {
        glTranslatef(door.move.x, door.move.y, door.move.z);
        if (door.turn) glRotatef(180, 0, 1, 0);
        drawDoor(officeTextures[kDoorTextureSlot], plateTexture(door.plate));
    }
    glPopMatrix();
}

namespace {
void drawStoreys() {
    for (float move : kStoreyMoves) {
        if (move != 0) glTranslatef(0, move, 0);
        drawStorey();
    }
}

void drawOfficeBuilding() {
    glEnable(GL_LIGHTING);
    lookAtView(officeView.eye, officeView.target);
    drawOfficeDoors();
    drawStoreys();  // leaves the upper floor's translation on the modelview
}
}  // namespace

void resetOffice() {
    officeView = {{0, 0, 0}, {0, 0, 0}};
    officeViewPlaced = false;
}

void stepOffice(int32_t localTime) { placeOfficeCamera(localTime); }

void drawOffice(int32_t localTime) {
    setupLights('i');  // at the identity: both lights travel with the camera
    float fov = 0;
    if (officeFieldOfView(localTime, fov)) setPerspective(fov);
    drawOfficeBuilding();
    float alpha = 0;
    if (officeFadeAlpha(localTime, alpha)) {
        glDisable(GL_LIGHTING);
        fadeScreen(0, 0, 0, alpha, 90);
        glEnable(GL_LIGHTING);
    }
}
