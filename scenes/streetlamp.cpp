// Street lamp: three stacked post sections and the shade from the ring meshes built at
// start-up, and a half-torus arm from the whole-degree tables; all lit, untextured quads,
// gathered into client arrays on the first lamp and drawn from them after that; a lamp wholly
// outside the view is left out. Turns texturing off while it draws and on again; the
// modelview is left as it was.
#include "scenes/streetlamp.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "render/lit_arrays.h"
#include "render/scenedata.h"
#include "render/view_cull.h"

namespace {
constexpr int32_t kLampSegments = 12;

struct PostSection {
    const std::vector<Vector3>* mesh;
    float lift;  // y translation from the previous section's centre (accumulates)
};
const PostSection kPostSections[] = {
    {&lampBaseMesh, 0.08f},  // radius 0.02, y 0 .. 0.16
    {&lampNeckMesh, 0.1f},   // taper to 0.01, y 0.16 .. 0.20
    {&lampPoleMesh, 0.19f},  // taper to 0.006, y 0.20 .. 0.54
};

struct TorusArc {
    float majorRadius, tubeRadius;
    int32_t startDeg, endDeg, tubeSegments, arcSegments;
};
// The arm: from the shade top (arc angle 90) over its peak down to the pole top (270).
const TorusArc kArm = {0.06f, 0.006f, 90, 270, 12, 15};
// The shade hangs from the arm's end, y 0.50 .. 0.54: one step on from the pole's section.
constexpr Vector3 kShadeShift = {0.12f, 0.15f, 0};
constexpr Vector3 kArmBase = {0.06f, 0.54f, 0};  // the arc's centre, on the lamp's origin

// Lamps outside the view are left out: a ball round the post's middle holds every part.
constexpr Vector3 kLampMiddle = {0.08f, 0.27f, 0};

bool hasRings(const std::vector<Vector3>& rings, int32_t segments, int32_t ringCount) {
    return segments > 0 && rings.size() >= size_t(segments) * size_t(ringCount);
}

Vector3 torusPoint(float majorRadius, float tubeRadius, int32_t phi, int32_t theta) {
    float reach = majorRadius + tubeRadius * sinDeg(theta);
    return {sinDeg(phi) * reach, tubeRadius * cosDeg(theta), cosDeg(phi) * reach};
}
// Each part appends its quads to `arrays`; the drawing functions below send them.
void appendFrustumSides(LitArrays& arrays, const std::vector<Vector3>& rings, int32_t segments) {
    if (!hasRings(rings, segments, 2)) return;
    const Vector3* ring0 = rings.data();
    const Vector3* ring1 = ring0 + segments;
    for (int32_t i = 0; i < segments; ++i) {
        int32_t next = (i + 1) % segments;  // the last quad closes onto point 0
        appendLitQuad(arrays, ring1[i], ring0[i], ring0[next], ring1[next]);
    }
}

void appendShadeShell(LitArrays& arrays, const std::vector<Vector3>& rings, int32_t segments) {
    if (!hasRings(rings, segments, 4)) return;
    const Vector3* outerBottom = rings.data();
    const Vector3* outerTop = outerBottom + segments;
    const Vector3* innerBottom = outerTop + segments;
    const Vector3* innerTop = innerBottom + segments;
    for (int32_t i = 0; i < segments; ++i) {
        int32_t next = (i + 1) % segments;
        appendLitQuad(arrays, outerTop[i], outerBottom[i], outerBottom[next], outerTop[next]);
        // wound the other way, so the inner faces look inwards
        appendLitQuad(arrays, innerTop[next], innerBottom[next], innerBottom[i], innerTop[i]);
    }
    for (int32_t i = 0; i < segments; ++i) {
        int32_t next = (i + 1) % segments;
        appendLitQuad(arrays, innerBottom[next], outerBottom[next], outerBottom[i], innerBottom[i]);
    }
}

void appendTorusArc(LitArrays& arrays, float majorRadius, float tubeRadius, int32_t startDeg,
                    int32_t endDeg, int32_t tubeSegments, int32_t arcSegments) {
    uint16_t start = uint16_t(startDeg);
    uint16_t span = uint16_t(endDeg - startDeg);
    for (int32_t i = 0; i < arcSegments; ++i) {
        int32_t phi0 = roundHalfUp(float(i) / arcSegments * span + start);
        int32_t phi1 = roundHalfUp(float(i + 1) / arcSegments * span + start);
        for (int32_t j = 0; j < tubeSegments; ++j) {
            int32_t theta0 = roundHalfUp(float(j) / tubeSegments * 360);
            int32_t theta1 = roundHalfUp(float(j + 1) / tubeSegments * 360);
            appendLitQuad(arrays, torusPoint(majorRadius, tubeRadius, phi0, theta0),
                          torusPoint(majorRadius, tubeRadius, phi0, theta1),
                          torusPoint(majorRadius, tubeRadius, phi1, theta1),
                          torusPoint(majorRadius, tubeRadius, phi1, theta0));
        }
    }
}

void drawQuadArrays(const LitArrays& arrays) {
    drawLitArrays(arrays, GL_QUADS, 0, arrays.positions.size());
}

// The lamp's five parts in drawing order, gathered once from the ring meshes (which never
// change after start-up): the same lamp is drawn 160 times a city frame.
struct LampParts {
    LitArrays arrays;
    size_t first[6];  // part k is corners first[k] .. first[k + 1]
    float reach;      // from kLampMiddle to the farthest corner, parts in place
};

// Where a corner of part k lands in the lamp's own frame: the post sections lifted one after
// another, the shade one step on from the last, the arm turned a quarter about x.
Vector3 placedCorner(int k, Vector3 v) {
    float lift = 0;
    for (int i = 0; i <= k && i < 3; ++i) lift += kPostSections[i].lift;
    if (k < 3) return {v.x, v.y + lift, v.z};
    if (k == 3) return {v.x + kShadeShift.x, v.y + lift + kShadeShift.y, v.z + kShadeShift.z};
    return {v.x + kArmBase.x, kArmBase.y - v.z, v.y + kArmBase.z};
}

float lampReach(const LampParts& parts) {
    double farthest = 0;
    for (int k = 0; k < 5; ++k)
        for (size_t i = parts.first[k]; i < parts.first[k + 1]; ++i) {
            const Vector3 p = placedCorner(k, parts.arrays.positions[i]);
            const double dx = p.x - kLampMiddle.x, dy = p.y - kLampMiddle.y, dz = p.z - kLampMiddle.z;
            farthest = std::max(farthest, std::sqrt(dx * dx + dy * dy + dz * dz));
        }
    return float(farthest * 1.001 + 0.001);
}

const LampParts& lampParts() {
    static LampParts parts;
    if (!parts.arrays.positions.empty()) return parts;
    int k = 0;
    for (const PostSection& section : kPostSections) {
        parts.first[k++] = parts.arrays.positions.size();
        appendFrustumSides(parts.arrays, *section.mesh, kLampSegments);
    }
    parts.first[k++] = parts.arrays.positions.size();
    appendShadeShell(parts.arrays, lampShadeMesh, kLampSegments);
    parts.first[k++] = parts.arrays.positions.size();
    appendTorusArc(parts.arrays, kArm.majorRadius, kArm.tubeRadius, kArm.startDeg, kArm.endDeg,
                   kArm.tubeSegments, kArm.arcSegments);
    parts.first[k] = parts.arrays.positions.size();
    parts.reach = lampReach(parts);
    return parts;
}

void drawLampPart(const LampParts& parts, int k) {
    drawLitArrays(parts.arrays, GL_QUADS, parts.first[k], parts.first[k + 1] - parts.first[k]);
}
}  // namespace

void drawFrustumSides(const std::vector<Vector3>& rings, int32_t segments) {
    LitArrays arrays;
    appendFrustumSides(arrays, rings, segments);
    drawQuadArrays(arrays);
}

void drawShadeShell(const std::vector<Vector3>& rings, int32_t segments) {
    LitArrays arrays;
    appendShadeShell(arrays, rings, segments);
    drawQuadArrays(arrays);
}

void drawTorusArc(float majorRadius, float tubeRadius, int32_t startDeg, int32_t endDeg,
                  int32_t tubeSegments, int32_t arcSegments) {
    LitArrays arrays;
    appendTorusArc(arrays, majorRadius, tubeRadius, startDeg, endDeg, tubeSegments, arcSegments);
    drawQuadArrays(arrays);
}


// A lamp wholly outside the view is left out (it would give no fragment); GL state and the
// current normal are left as drawing it leaves them.
void drawStreetLamp() {
    const LampParts& parts = lampParts();
    if (ballOutsideView(currentClipRows(), kLampMiddle, parts.reach)) {
        setLastCornerNormal(parts.arrays);
        glEnable(GL_TEXTURE_2D);
        return;
    }
    glDisable(GL_TEXTURE_2D);
    glPushMatrix();
    int k = 0;
    for (const PostSection& section : kPostSections) {
        glTranslatef(0, section.lift, 0);
        drawLampPart(parts, k++);
    }
    glTranslatef(kShadeShift.x, kShadeShift.y, kShadeShift.z);
    drawLampPart(parts, k++);
    glPopMatrix();
    glPushMatrix();
    glTranslatef(kArmBase.x, kArmBase.y, kArmBase.z);
    glRotatef(90, 1, 0, 0);  // the arc round y becomes an arch in the x-y plane
    drawLampPart(parts, k);
    glPopMatrix();
    glEnable(GL_TEXTURE_2D);
}
