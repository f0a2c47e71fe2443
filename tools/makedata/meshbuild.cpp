// Ring-based mesh building. Point j of a ring lies at centre + r (cos a axisA + sin a axisB);
// with axisA x axisB along the direction from ring to ring, the quads between two rings face
// outwards when split as (i, j), (i, j+1), (i+1, j+1) and (i, j), (i+1, j+1), (i+1, j).
#include "tools/makedata/meshbuild.h"

#include <cmath>
#include <cstdio>

namespace {
const float kPi = 3.14159265f;

Point3 add(Point3 a, Point3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Point3 sub(Point3 a, Point3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point3 mul(Point3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
float dot(Point3 a, Point3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Point3 cross(Point3 a, Point3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Point3 normalized(Point3 a) { return mul(a, 1.0f / std::sqrt(dot(a, a))); }

// First vertex of the ring; a pole is one vertex, any other ring `sides` vertices.
int emitRing(BuiltMesh& mesh, const Ring& ring, int sides) {
    int first = int(mesh.vertices.size());
    if (ring.radius == 0) {
        mesh.vertices.push_back(ring.centre);
        return first;
    }
    for (int j = 0; j < sides; ++j) {
        float a = 2 * kPi * float(j) / float(sides);
        Point3 offset = add(mul(ring.axisA, std::cos(a)), mul(ring.axisB, std::sin(a)));
        mesh.vertices.push_back(add(ring.centre, mul(offset, ring.radius)));
    }
    return first;
}

void face(BuiltMesh& mesh, int a, int b, int c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void joinRings(BuiltMesh& mesh, int lower, bool lowerPole, int upper, bool upperPole, int sides) {
    for (int j = 0; j < sides; ++j) {
        int k = (j + 1) % sides;
        if (lowerPole) {
            face(mesh, lower, upper + k, upper + j);
        } else if (upperPole) {
            face(mesh, lower + j, lower + k, upper);
        } else {
            face(mesh, lower + j, lower + k, upper + k);
            face(mesh, lower + j, upper + k, upper + j);
        }
    }
}

// Frames carried along the path without twisting (parallel transport); axisA x axisB = tangent.
std::vector<Ring> pathRings(const std::vector<Point3>& path, float radius, bool closed) {
    size_t n = path.size();
    std::vector<Ring> rings;
    Point3 previousA{0, 0, 0};
    for (size_t i = 0; i < n; ++i) {
        Point3 ahead = (i + 1 < n) ? path[i + 1] : (closed ? path[0] : path[i]);
        Point3 behind = (i > 0) ? path[i - 1] : (closed ? path[n - 1] : path[i]);
        Point3 tangent = normalized(sub(ahead, behind));
        Point3 a;
        if (i == 0) {
            Point3 helper = std::fabs(tangent.y) < 0.9f ? Point3{0, 1, 0} : Point3{1, 0, 0};
            a = normalized(cross(helper, tangent));
        } else {
            a = normalized(sub(previousA, mul(tangent, dot(previousA, tangent))));
        }
        previousA = a;
        rings.push_back({path[i], radius, a, cross(tangent, a)});
    }
    return rings;
}
}  // namespace

void addRings(BuiltMesh& mesh, const std::vector<Ring>& rings, int sides, bool closed) {
    std::vector<int> starts;
    for (const Ring& ring : rings) starts.push_back(emitRing(mesh, ring, sides));
    size_t count = rings.size(), joins = closed ? count : count - 1;
    for (size_t i = 0; i < joins; ++i) {
        size_t next = (i + 1) % count;
        joinRings(mesh, starts[i], rings[i].radius == 0, starts[next], rings[next].radius == 0,
                  sides);
    }
}

void addLathe(BuiltMesh& mesh, Point3 base, const std::vector<float>& profile, int sides) {
    std::vector<Ring> rings;
    for (size_t i = 0; i + 1 < profile.size(); i += 2)
        rings.push_back({add(base, Point3{0, profile[i + 1], 0}), profile[i], Point3{0, 0, 1},
                         Point3{1, 0, 0}});
    addRings(mesh, rings, sides, false);
}

void addTube(BuiltMesh& mesh, const std::vector<Point3>& path, float radius, int sides) {
    std::vector<Ring> rings = pathRings(path, radius, false);
    Ring first = rings.front(), last = rings.back();
    first.radius = 0;
    last.radius = 0;
    rings.insert(rings.begin(), first);
    rings.push_back(last);
    addRings(mesh, rings, sides, false);
}

void addClosedTube(BuiltMesh& mesh, const std::vector<Point3>& path, float radius, int sides) {
    addRings(mesh, pathRings(path, radius, true), sides, true);
}

std::string meshText(const BuiltMesh& mesh) {
    std::string text = std::to_string(mesh.vertices.size()) + " " +
                       std::to_string(mesh.indices.size() / 3) + "\n";
    char line[96];
    for (const Point3& p : mesh.vertices) {
        // y up -> -z: a proper rotation, so the winding (and outward normals) are kept.
        std::snprintf(line, sizeof line, "%.5f %.5f %.5f\n", double(p.x), double(p.z),
                      double(-p.y));
        text += line;
    }
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        std::snprintf(line, sizeof line, "%d %d %d\n", mesh.indices[i], mesh.indices[i + 1],
                      mesh.indices[i + 2]);
        text += line;
    }
    return text;
}
