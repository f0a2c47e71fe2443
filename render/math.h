// Whole-degree sine and cosine tables, rounding, 3-vectors, face normals and cubic Bézier
// points: the numeric vocabulary every scene is written in. No GL here.
#pragma once
#include <cstdint>

struct Vector3 {
    float x, y, z;
};

int32_t roundHalfUp(float x);   // halves go towards +infinity: 2.5 -> 3, -2.5 -> -2
float absValue(float x);
void buildTrigTables();         // fills the tables for -359..360 degrees; call once
float sinDeg(int32_t degrees);  // |degrees| > 359 reads the entry of degrees % 360
float cosDeg(int32_t degrees);

Vector3 vecSet(float x, float y, float z);
Vector3 vecSub(Vector3 p, Vector3 q);
Vector3 vecCross(Vector3 u, Vector3 v);
void vecNormalize(Vector3& v);  // a zero vector stays zero instead of becoming NaN
Vector3 faceNormal(Vector3 p, Vector3 q, Vector3 r);
Vector3 bezierPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
