// Pulse: the viewer floats inside a swaying, tumbling lattice of 18x18x18 faint additive
// cubes with random colours. The middle of every 1333 ms beat goes through the 50-layer zoom
// blur, the rest is drawn directly and colour-inverted. Draws colours from showRandom()
// (17496 per frame); leaves blending off, the depth test and texturing on.
#include "scenes/pulse.h"

#include <GL/gl.h>

#include <cmath>

#include "render/capture.h"
#include "render/emit.h"
#include "render/random.h"

namespace {
constexpr int32_t kBeatMs = 1333;
constexpr int32_t kBlurFirst = 165, kBlurLast = 665;  // beat phases drawn through the blur
constexpr float kLatticeStart = -30, kLatticeStep = 3.6f, kLatticeEnd = 30;
constexpr float kCubeEdge = 3.5f;
constexpr float kCubeAlpha = 0.03f;
constexpr float kRandomScale = 3.0518509e-05f;  // 1/32767: a draw becomes 0..1
constexpr float kSwayAmplitude = 10;
constexpr float kSwayRateX = 0.01f, kSwayRateY = 0.008333334f, kSwayRateZ = 0.0125f;  // rad/ms
constexpr float kTumbleRate = 0.05f;  // degrees per ms, about (1, 1, 1)
constexpr float kFov = 90;

// Corners of each face as signs of the half extents, in emission order, counter-clockwise
// seen from outside: front, back, left, right, top, bottom.
const float kBoxCornerSigns[6][4][3] = {
    {{-1, -1, +1}, {+1, -1, +1}, {+1, +1, +1}, {-1, +1, +1}},
    {{+1, -1, -1}, {-1, -1, -1}, {-1, +1, -1}, {+1, +1, -1}},
    {{-1, -1, -1}, {-1, -1, +1}, {-1, +1, +1}, {-1, +1, -1}},
    {{+1, -1, +1}, {+1, -1, -1}, {+1, +1, -1}, {+1, +1, +1}},
    {{-1, +1, +1}, {+1, +1, +1}, {+1, +1, -1}, {-1, +1, -1}},
    {{-1, -1, -1}, {+1, -1, -1}, {+1, -1, +1}, {-1, -1, +1}},
};

struct BoxFace {
    Vector3 corners[4];
    Vector3 normal;  // from the first three corners, as emitLitQuad gives it
};

struct Box {
    BoxFace faces[6];
};

Box makeBox(float width, float height, float depth) {
    float a = width / 2, b = height / 2, c = depth / 2;
    Box box;
    for (int f = 0; f < 6; ++f) {
        BoxFace& face = box.faces[f];
        for (int k = 0; k < 4; ++k) {
            const float* sign = kBoxCornerSigns[f][k];
            face.corners[k] = {sign[0] * a, sign[1] * b, sign[2] * c};
        }
        face.normal = faceNormal(face.corners[0], face.corners[1], face.corners[2]);
    }
    return box;
}

// The lattice draws the same box 5832 times a frame: its corners and normals are worked out
// once, and emitted exactly as drawPlainBox would emit them.
const Box kLatticeCube = makeBox(kCubeEdge, kCubeEdge, kCubeEdge);
const std::vector<float> kLatticeCoords = latticeCoordinates();

void emitBox(const Box& box) {
    glBegin(GL_QUADS);
    for (const BoxFace& face : box.faces) {
        glNormal3fv(&face.normal.x);
        for (const Vector3& corner : face.corners) glVertex3fv(&corner.x);
    }
    glEnd();
}

float randomUnit() { return float(showRandom()) * kRandomScale; }

void drawLatticeCube(float x, float y, float z) {
    glPushMatrix();
    glTranslatef(x, y, z);
    float b = randomUnit();
    float g = randomUnit();
    float r = randomUnit();
    glColor4f(r, g, b, kCubeAlpha);
    emitBox(kLatticeCube);
    glPopMatrix();
}

// Sways on three sine periods (628, 754 and 503 ms) and tumbles 50 degrees a second.
void applySway(int32_t t) {
    float time = float(t);
    glTranslatef(kSwayAmplitude * std::sin(kSwayRateX * time),
                 kSwayAmplitude * std::sin(kSwayRateY * time),
                 kSwayAmplitude * std::sin(kSwayRateZ * time));
    glRotatef(kTumbleRate * time, 1, 1, 1);
}
}  // namespace

std::vector<float> latticeCoordinates() {
    std::vector<float> coords;
    for (float c = kLatticeStart; c <= kLatticeEnd; c = float(int32_t(c + kLatticeStep)))
        coords.push_back(c);
    return coords;
}

void drawPlainBox(float width, float height, float depth) {
    Box box = makeBox(width, height, depth);
    glBegin(GL_QUADS);
    for (const BoxFace& face : box.faces)
        emitLitQuad(face.corners[0], face.corners[1], face.corners[2], face.corners[3]);
    glEnd();
}

// Depth test off and additive blending: overlapping faces sum into a glowing cloud.
void drawCubeLattice() {
    glDisable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    for (float x : kLatticeCoords)
        for (float y : kLatticeCoords)
            for (float z : kLatticeCoords) drawLatticeCube(x, y, z);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
}

void pulseScene(int32_t t) {
    int32_t phase = t % kBeatMs;
    bool blurred = phase >= kBlurFirst && phase <= kBlurLast;
    if (blurred) beginCapture(kFov);
    applySway(t);
    drawCubeLattice();
    if (blurred)
        endCapture(0, kBlurModeF, kFov);
    else
        invertScreen(kFov);
}
