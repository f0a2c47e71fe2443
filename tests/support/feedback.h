// Geometry read back through GL feedback: the quads a drawing routine emits, in object
// coordinates of an orthographic box round the origin, in emission order.
#pragma once
#include <vector>

#include "render/math.h"

struct FeedbackQuad {
    Vector3 corner[4];  // in the order the routine emitted them
};

// Runs draw() with the matrices and viewport as they are; corners in window coordinates
// (x, y in pixels, z the window depth 0..1). Mesa reports each quad as the triangles
// (P, Q, S) and (Q, R, S); they are joined back into quads (a failure is reported if they do
// not pair up).
std::vector<FeedbackQuad> recordWindowQuads(void (*draw)());

// Runs draw() with identity modelview and an orthographic box of +-half units on every axis
// mapped onto the 800x600 viewport; corners in object coordinates.
std::vector<FeedbackQuad> recordQuads(float half, void (*draw)());

Vector3 quadNormal(const FeedbackQuad& quad);  // from the first three corners, as emitted
