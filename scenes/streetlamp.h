// The street lamp: post sections, arched arm and shade from the precomputed ring meshes.
#pragma once
#include <cstdint>
#include <vector>

#include "render/math.h"

// One lamp on the current origin, post along +y, arm towards +x; untextured lit quads.
void drawStreetLamp();

// The parts, one quad list each. Rings hold `segments` points per ring, ring after ring;
// a mesh with fewer points than its rings need draws nothing.
void drawFrustumSides(const std::vector<Vector3>& rings, int32_t segments);
void drawShadeShell(const std::vector<Vector3>& rings, int32_t segments);
// Part of a torus round the y axis; startDeg and the span endDeg - startDeg are unsigned
// 16-bit whole degrees.
void drawTorusArc(float majorRadius, float tubeRadius, int32_t startDeg, int32_t endDeg,
                  int32_t tubeSegments, int32_t arcSegments);
