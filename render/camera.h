// Key-framed camera paths: a table of time windows, each with four Bézier control points for
// the eye and four for the target. Scenes keep their own tables and decide what a time outside
// every window shows.
#pragma once
#include <cstddef>
#include <cstdint>

#include "render/math.h"

struct CameraKey {
    uint32_t start, end;  // local ms, [start, end)
    Vector3 eye[4], target[4];
};

// Evaluates the key whose window holds t at u = (t - start) / (end - start), the whole-number
// times divided in extended precision and rounded to a float; false when no window holds t.
bool cameraKeyView(const CameraKey* keys, size_t count, uint32_t t, Vector3& eye, Vector3& target);

// gluLookAt from eye towards target with up (0, 1, 0), all values widened to double.
void lookAtView(Vector3 eye, Vector3 target);
