// Closed triangle meshes for the pack's objects, built from rings of points: a lathe profile,
// a tube along a curve, a torus. Every part is closed and wound counter-clockwise seen from
// outside; parts are separate pieces (no shared vertices), so each stays closed on its own.
#pragma once
#include <string>
#include <vector>

struct Point3 {
    float x, y, z;
};

struct BuiltMesh {
    std::vector<Point3> vertices;
    std::vector<int> indices;  // three per face
};

// One cross-section: centre, radius and the plane it lies in (axisA x axisB points along the
// part's direction of travel). Radius 0 is a pole: allowed only as the first or last ring.
struct Ring {
    Point3 centre;
    float radius;
    Point3 axisA, axisB;
};

// Joins consecutive rings (and the last to the first when `closed`) with `sides` points each.
void addRings(BuiltMesh& mesh, const std::vector<Ring>& rings, int sides, bool closed);

// A surface of revolution about +y through `base`: profile points (radius, height) from the
// bottom pole to the top pole.
void addLathe(BuiltMesh& mesh, Point3 base, const std::vector<float>& profile, int sides);
// A tube of `radius` along the polyline `path`, capped at both ends.
void addTube(BuiltMesh& mesh, const std::vector<Point3>& path, float radius, int sides);
// A closed tube along a closed polyline (a torus when the path is a circle).
void addClosedTube(BuiltMesh& mesh, const std::vector<Point3>& path, float radius, int sides);

// "V F", vertices, faces; y up becomes -z, so that the room's quarter turn about x stands
// the object upright.
std::string meshText(const BuiltMesh& mesh);
