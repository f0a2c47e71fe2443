// Whole-degree trig tables, rounding, vectors, face normals and Bézier points.
#include "render/math.h"

#include <cmath>

namespace {
// The tables cover -359..360 degrees in 720 entries, so an angle's index is degrees + 359.
constexpr int kTableOffset = 359;  // entry for -359 degrees sits at index 0
float sinTable[720];
float cosTable[720];

// Angles beyond 359 either way are reduced with C++ %, which keeps the sign: -400 gives -40, index
// 319, and 360 gives 0, index 359.
int32_t tableIndex(int32_t degrees) {
    if (absValue(float(degrees)) > 359) degrees %= 360;
    return degrees + kTableOffset;
}
}  // namespace

// Works in double so the fraction is exact: -2.5 has floor -3 and fraction 0.5, which is not below
// one half, so it rounds up to -2. Whole numbers have fraction 0 and stay.
int32_t roundHalfUp(float x) {
    double d = x;
    double below = std::floor(d);
    return int32_t(d - below < 0.5 ? below : std::ceil(d));
}

float absValue(float x) { return x >= 0 ? x : -x; }

void buildTrigTables() {
    for (int i = -359; i <= 360; ++i) {
        long double radians = i * 0.017453292519943295L;
        sinTable[i + kTableOffset] = float(std::sin(radians));
        cosTable[i + kTableOffset] = float(std::cos(radians));
    }
}

float sinDeg(int32_t degrees) { return sinTable[tableIndex(degrees)]; }
float cosDeg(int32_t degrees) { return cosTable[tableIndex(degrees)]; }

Vector3 vecSet(float x, float y, float z) { return {x, y, z}; }
Vector3 vecSub(Vector3 p, Vector3 q) { return {p.x - q.x, p.y - q.y, p.z - q.z}; }

Vector3 vecCross(Vector3 u, Vector3 v) {
    return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

// A NaN or infinite length also yields the zero vector.
void vecNormalize(Vector3& v) {
    float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (!(length > 0) || !std::isfinite(length)) {  // zero area: no direction to give
        v = {0, 0, 0};
        return;
    }
    v.x /= length;
    v.y /= length;
    v.z /= length;
}

// Corners p, q, r taken counter-clockwise as seen by the viewer give a normal pointing towards the
// viewer, by the right-hand rule.
Vector3 faceNormal(Vector3 p, Vector3 q, Vector3 r) {
    Vector3 normal = vecCross(vecSub(q, p), vecSub(r, p));
    vecNormalize(normal);
    return normal;
}

// The Bernstein weights are taken in double and sum to 1, so t = 0 returns p0 and t = 1 returns
// p3.
Vector3 bezierPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    double s = 1.0 - t;
    double w0 = s * s * s, w1 = 3.0 * t * s * s, w2 = 3.0 * t * t * s, w3 = double(t) * t * t;
    return {float(w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x),
            float(w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y),
            float(w0 * p0.z + w1 * p1.z + w2 * p2.z + w3 * p3.z)};
}
