// The morphing tunnel: 30 segments of 10 rings from z = 0 to z = -600, each ring's outline
// morphing between key profiles so the funnel pattern crawls towards the mouth while the
// camera flies in. Steps the camera and the ring profiles (both kept where a frame's time
// sets neither). The walls go to GL as one client array per frame. Reads tunnelTexture;
// leaves lighting on, tunnelTexture bound and the modelview holding the look-at.
#include "scenes/tunnel.h"

#include <GL/gl.h>

#include <array>
#include <cmath>

#include "render/camera.h"
#include "render/show_state.h"

namespace {
constexpr int kOutlinePoints = 50;  // points around each ring's outline
constexpr int kSegments = 30;
constexpr int kRingSpacing = 2;
constexpr int kSegmentLength = 20;
constexpr uint32_t kMorphPeriod = 5333;  // ms for the pattern to crawl one segment

struct ProfileWindow {
    uint32_t start, end;  // matches start < phase <= end
};


const TunnelProfile kKeyProfiles[] = {
    {{{-4.01f, 0}, {-5.7f, 4.47f}, {4.37f, 9.46f}, {13.98f, -4.58f}, {-7.03f, -7.21f}}},
    {{{-4.01f, 0}, {-6.67f, 5.56f}, {3.33f, 8.38f}, {12.6f, -6.02f}, {-7.03f, -7.21f}}},
    {{{-3.42f, 0}, {-6.67f, 5.56f}, {3.87f, 9.93f}, {13.28f, -7.41f}, {-5.39f, -9.18f}}},
    {{{-4.75f, 0}, {-8.48f, 3.89f}, {3.87f, 9.93f}, {16.17f, -9.89f}, {-7.25f, -6.78f}}},
    {{{-4.75f, 0}, {-5.14f, 5.29f}, {6.47f, 12.76f}, {18.74f, -7.83f}, {-9.96f, -9.77f}}},
    {{{-4.75f, 0}, {-7.74f, 7.95f}, {6.47f, 12.76f}, {18.9f, -10.59f}, {-7.13f, -12.94f}}},
    {{{-4.75f, 0}, {-10.81f, 7.95f}, {8.66f, 14.21f}, {16.73f, -8.56f}, {-5.51f, -12.94f}}},
    {{{-6.37f, 0.02f}, {-10.5f, 10.29f}, {10.24f, 12.68f}, {20.2f, -8.02f}, {-9.53f, -16.9f}}},
    {{{-5.62f, 0.02f}, {-10.5f, 10.29f}, {11.1f, 14.79f}, {18.02f, -11.67f}, {-4.85f, -16.9f}}},
    {{{-6.33f, 0.02f}, {-10.5f, 10.29f}, {11.1f, 14.79f}, {20.86f, -3.99f}, {-10.42f, -15.98f}}},
};

const ProfileWindow kProfileWindows[] = {
    {0, 533},     {533, 1066},  {1066, 1599}, {1599, 2132}, {2132, 2665},
    {2665, 3198}, {3198, 3731}, {3731, 4264}, {4264, 4797}, {4797, 5333},
};

const CameraKey kCameraKeys[] = {
    {0, 10666,
     {{0, 0, 0}, {0, 0, -15}, {0, 0, -40}, {0, 0, -100}},
     {{0, 0, -5}, {10, -4, -60}, {10, 6, 40}, {0, 0, -150}}},
    {10666, 15799,
     {{0, 0, -100}, {2, 0, -120}, {-1, 0, -150}, {0, 0, -350}},
     {{0, 0, -150}, {-14, 10, -200}, {-13, -5, -250}, {-3, -2, -300}}},
    {15799, 21332,
     {{0, 0, -350}, {0, 0, -460}, {0, 0, -500}, {0, 0, -620}},
     {{-3, -2, -300}, {0, 5, -400}, {2, -1, -500}, {0, 0, -540}}},
};

static_assert(sizeof(kKeyProfiles) / sizeof(kKeyProfiles[0]) == kTunnelRings,
              "one key profile per ring");

// p / 50 for p = 0..50: the outline parameter and the texture's t around the outline.
constexpr std::array<float, kOutlinePoints + 1> makeOutlineCoords() {
    std::array<float, kOutlinePoints + 1> coords{};
    for (int p = 0; p <= kOutlinePoints; ++p) coords[p] = float(p) / kOutlinePoints;
    return coords;
}
constexpr std::array<float, kOutlinePoints + 1> kOutlineCoords = makeOutlineCoords();
}  // namespace

TunnelProfile tunnelProfiles[kTunnelRings];
Vector3 tunnelEye, tunnelTarget;
static Point2 tunnelOutline[kOutlinePoints][kTunnelRings];  // rebuilt every frame
static Vector3 tunnelNormals[kOutlinePoints][kTunnelRings];  // the same in every segment

static void placeTunnelCamera(uint32_t t) {
    // Outside every window the eye and target of the last placed frame stay.
    cameraKeyView(kCameraKeys, sizeof(kCameraKeys) / sizeof(kCameraKeys[0]), t, tunnelEye,
                  tunnelTarget);
}

int32_t wrapIndex(int32_t value, int32_t low, int32_t high) {
    while (value > high) value -= high - low + 1;
    return value;
}

TunnelProfile lerpProfile(const TunnelProfile& a, const TunnelProfile& b, float t) {
    TunnelProfile result;
    for (int j = 0; j < 5; ++j) {
        result.p[j].x = a.p[j].x + (b.p[j].x - a.p[j].x) * t;
        result.p[j].y = a.p[j].y + (b.p[j].y - a.p[j].y) * t;
    }
    return result;
}

void morphTunnelProfiles(uint32_t phase) {
    for (int i = 0; i < int(sizeof(kProfileWindows) / sizeof(kProfileWindows[0])); ++i) {
        const ProfileWindow& window = kProfileWindows[i];
        if (!(window.start < phase && phase <= window.end)) continue;
        float u = float(phase - window.start) / float(window.end - window.start);
        for (int k = 0; k < kTunnelRings; ++k) {
            const TunnelProfile& from = kKeyProfiles[wrapIndex(i + k, 0, kTunnelRings - 1)];
            const TunnelProfile& to = kKeyProfiles[wrapIndex(i + k + 1, 0, kTunnelRings - 1)];
            tunnelProfiles[k] = lerpProfile(from, to, u);
        }
    }
}

// Weights 1, 3, 9, 9, 3, 1 rather than binomial ones: they sum to 1 only at the ends, which
// pulls the middle of every outline towards the tunnel axis and gives the blob its shape.
// The weights come from double powers; w0..w4 are rounded to floats, s^5 is not.
Point2 profileCurvePoint(Point2 p0, Point2 p1, Point2 p2, Point2 p3, Point2 p4, Point2 p5,
                         float s) {
    double sd = s, r = 1.0 - sd;
    float w0 = float(std::pow(r, 5));
    float w1 = float(3 * sd * std::pow(r, 4));
    float w2 = float(9 * std::pow(sd, 2) * std::pow(r, 3));
    float w3 = float(9 * std::pow(sd, 3) * std::pow(r, 2));
    float w4 = float(3 * std::pow(sd, 4) * r);
    double w5 = std::pow(sd, 5);
    double x = double(w0) * p0.x + double(w1) * p1.x + double(w2) * p2.x + double(w3) * p3.x +
               double(w4) * p4.x + w5 * p5.x;
    double y = double(w0) * p0.y + double(w1) * p1.y + double(w2) * p2.y + double(w3) * p3.y +
               double(w4) * p4.y + w5 * p5.y;
    return {float(x), float(y)};
}

static void buildTunnelOutline() {
    for (int p = 0; p < kOutlinePoints; ++p) {
        for (int k = 0; k < kTunnelRings; ++k) {
            const Point2* q = tunnelProfiles[k].p;
            tunnelOutline[p][k] =
                profileCurvePoint(q[0], q[1], q[2], q[3], q[4], q[0], kOutlineCoords[p]);
        }
    }
}

// A quad's normal depends only on its outline points and the 2-unit ring spacing (whole-number
// z values subtract exactly), so the 500 normals of the first segment serve all 30.
static void buildTunnelNormals() {
    for (int p = 0; p < kOutlinePoints; ++p) {
        int pNext = p + 1 == kOutlinePoints ? 0 : p + 1;
        for (int k = 0; k < kTunnelRings; ++k) {
            int kNext = k + 1 == kTunnelRings ? 0 : k + 1;
            float z = float(-kRingSpacing * k);
            const Point2& a = tunnelOutline[pNext][k];
            const Point2& b = tunnelOutline[p][k];
            const Point2& c = tunnelOutline[p][kNext];
            tunnelNormals[p][k] =
                faceNormal({a.x, a.y, z}, {b.x, b.y, z}, {c.x, c.y, z - kRingSpacing});
        }
    }
}

// The walls' corners as client arrays, filled afresh every frame: each quad's four corners
// with its normal and texture coordinates, in the order emitTexturedQuad would send them.
constexpr int kWallCorners = kSegments * kTunnelRings * kOutlinePoints * 4;
struct WallCorner {
    float s, t;
    Vector3 normal;
    Vector3 position;
};
static WallCorner tunnelWall[kWallCorners];

static WallCorner* putRingQuad(WallCorner* out, const Vector3& n, const Point2& a,
                               const Point2& b, const Point2& c, const Point2& d, float z,
                               float zNext, float t, float tNext) {
    *out++ = {1, tNext, n, {a.x, a.y, z}};
    *out++ = {1, t, n, {b.x, b.y, z}};
    *out++ = {0, t, n, {c.x, c.y, zNext}};
    *out++ = {0, tNext, n, {d.x, d.y, zNext}};
    return out;
}

// Ring k of segment i at z = -20i - 2k joins ring k + 1 two units further in; ring 9 joins
// the next segment's ring 0, and the last segment ends in the far rim at z = -600. Texture s
// runs from 1 on a ring to 0 on the next, t once around the outline.
static void fillTunnelWalls() {
    WallCorner* out = tunnelWall;
    for (int i = 0; i < kSegments; ++i) {
        for (int k = 0; k < kTunnelRings; ++k) {
            int kNext = k + 1 == kTunnelRings ? 0 : k + 1;
            float z = float(-kSegmentLength * i - kRingSpacing * k);
            float zNext = z - kRingSpacing;
            for (int p = 0; p < kOutlinePoints; ++p) {
                int pNext = p + 1 == kOutlinePoints ? 0 : p + 1;
                out = putRingQuad(out, tunnelNormals[p][k], tunnelOutline[pNext][k],
                                  tunnelOutline[p][k], tunnelOutline[p][kNext],
                                  tunnelOutline[pNext][kNext], z, zNext, kOutlineCoords[p],
                                  kOutlineCoords[p + 1]);
            }
        }
    }
}

// One glDrawArrays call; the current normal and texture coordinate are left as the last
// corner's, as when the corners were sent one by one.
static void drawTunnelWalls() {
    fillTunnelWalls();
    glBindTexture(GL_TEXTURE_2D, tunnelTexture);
    const GLsizei stride = sizeof(WallCorner);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_FLOAT, stride, &tunnelWall[0].position);
    glNormalPointer(GL_FLOAT, stride, &tunnelWall[0].normal);
    glTexCoordPointer(2, GL_FLOAT, stride, &tunnelWall[0].s);
    glDrawArrays(GL_QUADS, 0, kWallCorners);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    const WallCorner& last = tunnelWall[kWallCorners - 1];
    glNormal3f(last.normal.x, last.normal.y, last.normal.z);
    glTexCoord2f(last.s, last.t);
}

void resetTunnel() {
    for (TunnelProfile& profile : tunnelProfiles) profile = TunnelProfile{};
    tunnelEye = tunnelTarget = {0, 0, 0};
}

void stepTunnel(uint32_t localTime) {
    placeTunnelCamera(localTime);
    morphTunnelProfiles(localTime % kMorphPeriod);
}

// The outline and its normals are worked out afresh from the stepped profiles.
void drawTunnel() {
    glEnable(GL_LIGHTING);
    lookAtView(tunnelEye, tunnelTarget);
    buildTunnelOutline();
    buildTunnelNormals();
    drawTunnelWalls();
}
