// Pulse: the viewer floats inside a swaying, tumbling lattice of 18x18x18 faint additive
// cubes with random colours. The middle of every 1333 ms beat goes through the 50-layer zoom
// blur, the rest is drawn directly and colour-inverted. Steps the cubes' colours: each frame
// takes the next 17496 numbers of the show's random sequence (passed over in one jump, and
// regenerated from the frame's first state when drawn); leaves blending off, the depth test
// and texturing on.
// By default cubes wholly outside the view are left out, cubes wholly inside the depth range
// are drawn as their front faces carrying both faces' amount (see render/lattice_blend.h), and
// the rest face by face: the same pixels as drawing every face of every cube.
#include "scenes/pulse.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "render/capture.h"
#include "render/emit.h"
#include "render/gentle.h"
#include "render/lattice_blend.h"
#include "render/random.h"
#include "render/view_cull.h"

namespace {
constexpr int32_t kBeatMs = 1333;
constexpr int32_t kBlurFirst = 165, kBlurLast = 665;  // beat phases drawn through the blur
constexpr float kLatticeStart = -30, kLatticeStep = 3.6f, kLatticeEnd = 30;
constexpr float kCubeEdge = 3.5f;
constexpr float kClipMargin = 0.01f;  // clip-space distance kept from a plane to trust a side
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

// The cube as client arrays: the same 24 corners in the same order, each with its face's
// normal, so one glDrawArrays call sends what 30 immediate-mode calls sent.
struct BoxArrays {
    Vector3 positions[24];
    Vector3 normals[24];
};

BoxArrays makeBoxArrays(const Box& box) {
    BoxArrays arrays;
    for (int f = 0; f < 6; ++f)
        for (int k = 0; k < 4; ++k) {
            arrays.positions[f * 4 + k] = box.faces[f].corners[k];
            arrays.normals[f * 4 + k] = box.faces[f].normal;
        }
    return arrays;
}

const BoxArrays kLatticeCubeArrays = makeBoxArrays(kLatticeCube);

struct LatticeCube {
    float x, y, z;
    int red, green, blue;  // generator values
    CubeDrawing drawing;
};

struct {
    LatticePath path = LatticePath::FrontFaces;
    uint32_t colourState = 1;  // the random state the stepped frame's colours start from
    std::vector<LatticeCube> cubes;
    std::vector<const LatticeCube*> halved;  // the cubes drawn as front faces, by colour
} lattice;

// Three numbers per cube, one frame's worth of the generator.
const uint32_t kColourDraws =
    uint32_t(kLatticeCoords.size() * kLatticeCoords.size() * kLatticeCoords.size() * 3);

// The stepped frame's colours in the generator's order: blue, green, red for each cube, x
// outermost.
void takeLatticeColours() {
    lattice.cubes.clear();
    uint32_t generator = lattice.colourState;
    for (float x : kLatticeCoords)
        for (float y : kLatticeCoords)
            for (float z : kLatticeCoords) {
                int blue = nextRandom(generator), green = nextRandom(generator),
                    red = nextRandom(generator);
                lattice.cubes.push_back({x, y, z, red, green, blue, CubeDrawing::AllFaces});
            }
}

// Smallest and largest value of a clip row over the cube's corners.
void rowRange(const double row[4], const LatticeCube& cube, double& low, double& high) {
    const double centre = row[0] * cube.x + row[1] * cube.y + row[2] * cube.z + row[3];
    const double spread = kCubeEdge / 2 * (std::fabs(row[0]) + std::fabs(row[1]) + std::fabs(row[2]));
    low = centre - spread;
    high = centre + spread;
}

// A cube wholly outside one clip plane draws nothing. A cube wholly between the near and far
// planes is seen from outside and never clipped in depth, so each of its pixels gets exactly
// one front and one back fragment: it can be halved when its colour's amounts are steady.
CubeDrawing chooseDrawing(const LatticeCube& cube, const ClipRows& planes) {
    bool insideDepth = true;
    for (int plane = 0; plane < 6; ++plane) {
        double low, high;
        rowRange(planes.rows[plane], cube, low, high);
        if (high < -kClipMargin) return CubeDrawing::Skipped;
        if (plane < 2 && low <= kClipMargin) insideDepth = false;
    }
    bool steady = latticeBlend.steady[cube.red] && latticeBlend.steady[cube.green] &&
                  latticeBlend.steady[cube.blue];
    return insideDepth && steady ? CubeDrawing::FrontFaces : CubeDrawing::AllFaces;
}

void drawCubeAt(const LatticeCube& cube) {
    glPushMatrix();
    glTranslatef(cube.x, cube.y, cube.z);
    glDrawArrays(GL_QUADS, 0, 24);
    glPopMatrix();
}

// Front faces only, one fragment adding what a front and a back fragment add. Mesa's
// fixed-function fragment program reads the current colour as a constant, so every colour
// change uploads constants: the cubes go in order of colour, and the doubled colours take few
// values (each channel's amount is 0..8 on llvmpipe), so most changes fall away.
void drawHalvedCubes() {
    std::vector<const LatticeCube*>& halved = lattice.halved;
    halved.clear();
    for (const LatticeCube& cube : lattice.cubes)
        if (cube.drawing == CubeDrawing::FrontFaces) halved.push_back(&cube);
    auto colourOf = [](const LatticeCube* cube) {
        return std::array<float, 3>{latticeBlend.doubled[cube->red],
                                    latticeBlend.doubled[cube->green],
                                    latticeBlend.doubled[cube->blue]};
    };
    std::sort(halved.begin(), halved.end(),
              [&](const LatticeCube* a, const LatticeCube* b) { return colourOf(a) < colourOf(b); });
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glBlendFunc(GL_ONE, GL_ONE);
    std::array<float, 3> current{-1, -1, -1};
    for (const LatticeCube* cube : halved) {
        if (colourOf(cube) != current) {
            current = colourOf(cube);
            glColor4f(current[0], current[1], current[2], latticeBlend.doubledAlpha);
        }
        drawCubeAt(*cube);
    }
    glDisable(GL_CULL_FACE);
}

void drawWholeCubes() {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    for (const LatticeCube& cube : lattice.cubes) {
        if (cube.drawing != CubeDrawing::AllFaces) continue;
        glColor4f(float(cube.red) * kLatticeValueScale, float(cube.green) * kLatticeValueScale,
                  float(cube.blue) * kLatticeValueScale, kLatticeAlpha);
        drawCubeAt(cube);
    }
}

// Leaves the current colour as drawing every cube with it would: the last cube's.
void restoreCurrentColour() {
    const LatticeCube& last = lattice.cubes.back();
    glColor4f(float(last.red) * kLatticeValueScale, float(last.green) * kLatticeValueScale,
              float(last.blue) * kLatticeValueScale, kLatticeAlpha);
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

void setLatticePath(LatticePath path) { lattice.path = path; }

void resetPulse() { lattice.colourState = 1; }

void stepPulse() {
    lattice.colourState = showRandomState();
    setShowRandomState(randomStateAfter(lattice.colourState, kColourDraws));
}

LatticeCounts latticeCounts() {
    LatticeCounts counts;
    for (const LatticeCube& cube : lattice.cubes)
        ++(cube.drawing == CubeDrawing::Skipped      ? counts.skipped
           : cube.drawing == CubeDrawing::FrontFaces ? counts.frontFaces
                                                     : counts.allFaces);
    return counts;
}

// Depth test off and additive blending: overlapping faces sum into a glowing cloud. Saturating
// sums of non-negative amounts do not depend on their order, so the halved cubes go first.
void drawCubeLattice() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, kLatticeCubeArrays.positions);
    glNormalPointer(GL_FLOAT, 0, kLatticeCubeArrays.normals);
    takeLatticeColours();
    const bool fast = lattice.path == LatticePath::FrontFaces && latticeBlend.exact;
    if (fast) {
        const ClipRows planes = currentClipRows();
        for (LatticeCube& cube : lattice.cubes) cube.drawing = chooseDrawing(cube, planes);
        drawHalvedCubes();
    }
    drawWholeCubes();
    if (fast) restoreCurrentColour();
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
}

bool pulseBlurred(int32_t t) {
    int32_t phase = t % kBeatMs;
    return phase >= kBlurFirst && phase <= kBlurLast;
}

void drawPulse(int32_t t) {
    bool blurred = pulseBlurred(t);
    if (blurred) beginCapture(kFov);
    applySway(t);
    drawCubeLattice();
    if (blurred)
        endCapture(0, kBlurModeF, kFov);
    else
        invertScreen(kFov);
    dimPulseForGentleMode(kFov);
}
