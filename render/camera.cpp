// Key-framed camera evaluation shared by the scenes' flights.
#include "render/camera.h"

#include <GL/glu.h>

// Keys are tried in table order, and the first window holding t wins; a key whose start equals its
// end never matches.
bool cameraKeyView(const CameraKey* keys, size_t count, uint32_t t, Vector3& eye, Vector3& target) {
    for (size_t i = 0; i < count; ++i) {
        const CameraKey& key = keys[i];
        if (t < key.start || t >= key.end) continue;
        // The values are widened to 64 bits before subtracting; for start 1000, end 3000 and t
        // 1500, u is 500 / 2000 = 0.25.
        uint64_t elapsed = uint64_t(t) - key.start;
        uint64_t length = uint64_t(key.end) - key.start;
        float u = float((long double)elapsed / (long double)length);
        eye = bezierPoint(key.eye[0], key.eye[1], key.eye[2], key.eye[3], u);
        target = bezierPoint(key.target[0], key.target[1], key.target[2], key.target[3], u);
        return true;
    }
    return false;
}

void lookAtView(Vector3 eye, Vector3 target) {
    gluLookAt(eye.x, eye.y, eye.z, target.x, target.y, target.z, 0, 1, 0);
}
