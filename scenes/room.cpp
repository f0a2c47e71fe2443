// The room: a 12 x 6 x 12 box of swirl-textured walls, nine object groups swinging together
// on a 3 x 3 grid and four pointed textured spheres, seen from a two-arc camera flight.
// Each part is lit by its own light of preset 'o' only: light 3 for walls and spheres, light 1
// for the campfer mesh, light 2 for the hose meshes (drawn from the arrays built at start-up;
// a group wholly outside the view is left out). Leaves lighting on, lights 1 to 3 off,
// texturing on, sphereTexture bound and the modelview holding the look-at. Steps the camera:
// a frame outside both arcs keeps the eye and applies no look-at.
#include "scenes/room.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "render/camera.h"
#include "render/emit.h"
#include "render/scenedata.h"
#include "render/view_cull.h"
#include "scenes/sphere.h"
#include "render/show_state.h"

namespace {

struct RoomFace {
    Vector3 corner[4];  // counter-clockwise seen from inside the room
};

const CameraKey kCameraKeys[] = {
    {0, 10658,
     {{5.9f, 2.3f, 5.7f}, {2.9f, 0.6f, 5.7f}, {-0.5f, -3.8f, 5.7f}, {-5.4f, 2.4f, 5.6f}},
     {{0, 0.8f, 0}, {0, 1.3f, 0}, {0.5f, 4.6f, 0.2f}, {-1.3f, -0.5f, 0.2f}}},
    {10658, 21317,
     {{-5.4f, 2.4f, 5.6f}, {-5.3f, 2.4f, 0.6f}, {-4.6f, 1.1f, -2.8f}, {5.9f, 1.7f, -4}},
     {{-1.3f, -0.5f, 0.2f}, {0.6f, -2.4f, 0.2f}, {9.1f, -2.1f, 1.1f}, {3, 1.1f, -4}}},
};

const RoomFace kRoomFaces[] = {
    {{{-6, -3, -6}, {-6, -3, 6}, {6, -3, 6}, {6, -3, -6}}},  // floor
    {{{6, 3, -6}, {6, 3, 6}, {-6, 3, 6}, {-6, 3, -6}}},      // ceiling
    {{{-6, 3, 6}, {-6, -3, 6}, {-6, -3, -6}, {-6, 3, -6}}},  // wall x = -6
    {{{6, 3, -6}, {6, -3, -6}, {6, -3, 6}, {6, 3, 6}}},      // wall x = 6
    {{{-6, 3, -6}, {-6, -3, -6}, {6, -3, -6}, {6, 3, -6}}},  // wall z = -6
    {{{6, 3, 6}, {6, -3, 6}, {-6, -3, 6}, {-6, 3, 6}}},      // wall z = 6
};

constexpr float kGroupSpacing = 4;
constexpr float kContentHeight = 0.5f;
// Sphere centres (-2, 0.5, -2), (2, 0.5, -2), (2, 0.5, 2), (-2, 0.5, 2), reached step by step.
const Vector3 kSphereSteps[] = {{-2, 0.5f, -2}, {4, 0, 0}, {0, 0, 4}, {-4, 0, 0}};
constexpr float kSphereApex = 1.0f;
constexpr uint16_t kSphereSegments = 24;
}  // namespace

Vector3 roomEye, roomTarget;
static bool roomCameraPlaced = false;  // the stepped frame's time lies on an arc

static void drawRoomWalls() {
    glBindTexture(GL_TEXTURE_2D, swirlTexture);
    glEnable(GL_LIGHT3);
    glBegin(GL_QUADS);
    for (const RoomFace& face : kRoomFaces) {
        const Vector3* v = face.corner;
        emitTexturedQuad(v[0], v[1], v[2], v[3], {0, 0}, {0, 1}, {1, 1}, {1, 0});
    }
    glEnd();
    glDisable(GL_LIGHT3);
}

float roomSwingAngle(int32_t musicTime) {
    return sinDeg(int32_t(float(musicTime) * 0.05f)) * 180;
}

static void drawFlatMesh(const LitArrays& mesh) {
    drawLitArrays(mesh, GL_TRIANGLES, 0, mesh.positions.size());
}

void drawObjectGroup() {
    glRotatef(90, 1, 0, 0);
    glPushMatrix();
    glEnable(GL_LIGHT1);
    drawFlatMesh(campferMesh);
    glDisable(GL_LIGHT1);
    glEnable(GL_LIGHT2);
    drawFlatMesh(hoseMesh);
    glRotatef(180, 0, 0, 1);
    drawFlatMesh(hoseMesh);
    glDisable(GL_LIGHT2);
    glPopMatrix();
    glRotatef(-90, 1, 0, 0);
}

// How far the group's corners reach from its centre, whatever its rotations: the farthest
// corner of either mesh. The meshes never change after start-up.
static float groupReach() {
    static float reach = -1;
    if (reach >= 0) return reach;
    double farthest = 0;
    for (const LitArrays* mesh : {&campferMesh, &hoseMesh})
        for (const Vector3& v : mesh->positions)
            farthest = std::max(farthest, std::sqrt(double(v.x) * v.x + double(v.y) * v.y +
                                                    double(v.z) * v.z));
    reach = float(farthest * 1.001 + 0.001);
    return reach;
}

// A group wholly outside the view draws nothing, so it is left out; the current normal is
// left as drawing every group leaves it.
static void drawSwingingGroups() {
    float angle = roomSwingAngle(musicTime);  // absolute time: the swing follows the music
    const ClipRows planes = currentClipRows();
    for (int a = -1; a <= 1; ++a) {
        for (int b = -1; b <= 1; ++b) {
            const Vector3 centre = {kGroupSpacing * b, kContentHeight, kGroupSpacing * a};
            if (ballOutsideView(planes, centre, groupReach())) continue;
            glPushMatrix();
            glTranslatef(centre.x, centre.y, centre.z);
            glRotatef(angle, 1, 1, 1);
            drawObjectGroup();
            glPopMatrix();
        }
    }
    setLastCornerNormal(hoseMesh);
}

static void drawSpheres() {
    glBindTexture(GL_TEXTURE_2D, sphereTexture);
    glPushMatrix();
    glEnable(GL_LIGHT3);
    for (const Vector3& step : kSphereSteps) {
        glTranslatef(step.x, step.y, step.z);
        drawTexturedSphereGrid(sphereGridLarge, kSphereApex, kSphereSegments);
    }
    glDisable(GL_LIGHT3);
    glPopMatrix();
}

void drawRoomContents() {
    glDisable(GL_TEXTURE_2D);
    drawSwingingGroups();
    glEnable(GL_TEXTURE_2D);
    drawSpheres();
}

void resetRoom() {
    roomEye = roomTarget = {0, 0, 0};
    roomCameraPlaced = false;
}

void stepRoom(uint32_t localTime) {
    roomCameraPlaced = cameraKeyView(kCameraKeys, sizeof(kCameraKeys) / sizeof(kCameraKeys[0]),
                                     localTime, roomEye, roomTarget);
}

// Outside both arcs no look-at is applied: the room is seen from the origin.
void drawRoom() {
    glEnable(GL_LIGHTING);
    if (roomCameraPlaced) lookAtView(roomEye, roomTarget);
    drawRoomWalls();
    drawRoomContents();
}
