// The morphing tunnel: ten profiles crawling towards the mouth, 15000 textured quads.
// The profile morph, the outline curve and the camera state are visible for tests.
#pragma once
#include <cstdint>

#include "render/math.h"

struct Point2 {
    float x, y;
};

// One cross-section: five control points of a closed outline.
struct TunnelProfile {
    Point2 p[5];
};

constexpr int kTunnelRings = 10;  // profiles per tunnel segment, ring 0 nearest the mouth

extern TunnelProfile tunnelProfiles[kTunnelRings];  // zero at start, kept between frames
extern Vector3 tunnelEye, tunnelTarget;             // zero at start, kept between frames

// Sets tunnelProfiles for a phase 0..5332; phase 0 matches no window and keeps them.
void morphTunnelProfiles(uint32_t phase);
TunnelProfile lerpProfile(const TunnelProfile& a, const TunnelProfile& b, float t);
int32_t wrapIndex(int32_t value, int32_t low, int32_t high);
// Outline point at s in 0..1 with weights 1, 3, 9, 9, 3, 1 on r^5 .. s^5 (r = 1 - s).
Point2 profileCurvePoint(Point2 p0, Point2 p1, Point2 p2, Point2 p3, Point2 p4, Point2 p5,
                         float s);

void resetTunnel();                  // zero profiles and camera, as at program start
void stepTunnel(uint32_t localTime);  // places the camera and morphs the profiles
void drawTunnel();                    // from the stepped camera and profiles
