// The room's two objects: a camping gas lantern (campfer3.kx3) and the gas hose that coils
// down round it from the valve (hose3.kx3; the room draws it twice, the second copy turned
// half round the lantern's axis, which makes a double coil from both valve ends).
// Built y up around the origin, about 2.4 units tall, so a group fits its 4-unit grid cell.
#include <cmath>

#include "tools/makedata/meshbuild.h"
#include "tools/makedata/pack.h"
#include "tools/makedata/raster.h"

namespace {
const float kPi = 3.14159265f;

// Lantern profile, (radius, height) from the bottom pole to the top pole: gas cartridge with
// a ridge, shoulder, neck, burner plate, bulging glass, vented cap.
const std::vector<float> kLanternProfile = {
    0.00f, -1.20f, 0.40f, -1.20f, 0.44f, -1.17f, 0.45f, -1.12f, 0.45f, -0.92f,
    0.465f, -0.90f, 0.465f, -0.84f, 0.45f, -0.82f, 0.45f, -0.55f, 0.42f, -0.47f,
    0.34f, -0.40f, 0.22f, -0.36f, 0.12f, -0.33f, 0.12f, -0.12f, 0.30f, -0.08f,
    0.32f, -0.04f, 0.30f, 0.00f, 0.24f, 0.02f, 0.29f, 0.15f, 0.31f, 0.30f,
    0.31f, 0.45f, 0.29f, 0.60f, 0.25f, 0.72f, 0.34f, 0.74f, 0.36f, 0.78f,
    0.30f, 0.84f, 0.18f, 0.94f, 0.10f, 1.00f, 0.10f, 1.05f, 0.00f, 1.06f,
};
const float kValveHeight = -0.22f, kValveReach = 0.56f;

Point3 onCircle(float radius, float angle, float y) {
    return {radius * std::cos(angle), y, -radius * std::sin(angle)};
}

BuiltMesh makeLantern() {
    BuiltMesh mesh;
    addLathe(mesh, Point3{0, 0, 0}, kLanternProfile, 24);
    std::vector<Point3> handle;  // carrying ring standing over the cap
    for (int i = 0; i < 24; ++i) {
        float a = 2 * kPi * float(i) / 24;
        handle.push_back({0.2f * std::cos(a), 1.22f + 0.2f * std::sin(a), 0});
    }
    addClosedTube(mesh, handle, 0.025f, 8);
    for (int i = 0; i < 4; ++i) {  // guard rods round the glass
        float a = kPi / 4 + kPi / 2 * float(i);
        addTube(mesh, {onCircle(0.36f, a, -0.02f), onCircle(0.36f, a, 0.76f)}, 0.018f, 6);
    }
    for (int i = 0; i < 3; ++i) {  // fold-out feet
        float a = kPi / 2 + 2 * kPi / 3 * float(i);
        addTube(mesh, {onCircle(0.3f, a, -1.0f), onCircle(0.75f, a, -1.22f)}, 0.03f, 6);
    }
    addTube(mesh, {{-kValveReach, kValveHeight, 0}, {kValveReach, kValveHeight, 0}}, 0.04f, 10);
    addTube(mesh, {{0, kValveHeight, 0.1f}, {0, kValveHeight, 0.2f}}, 0.07f, 12);  // valve wheel
    return mesh;
}

// The hose's centre line: out of the valve, two turns down round the cartridge, then easing
// out across the floor. Integrated in small steps so the turn rate changes smoothly.
std::vector<Point3> hosePath() {
    std::vector<Point3> path = {{kValveReach - 0.04f, kValveHeight, 0}};
    float angle = 0, radius = 0.62f, y = kValveHeight;
    const int steps = 1300, every = 13;
    const float ds = 1.3f / steps;
    for (int i = 0; i <= steps; ++i) {
        float s = float(i) * ds;
        if (i % every == 0) path.push_back(onCircle(radius, angle, y));
        angle += ds * 4 * kPi * (1 - 0.7f * smoothstep(0.9f, 1.1f, s));
        radius += ds * (0.25f + 1.5f * smoothstep(0.95f, 1.3f, s));
        y -= ds * 0.9f * (1 - smoothstep(0.9f, 1.15f, s));
    }
    return path;
}

BuiltMesh makeHose() {
    BuiltMesh mesh;
    std::vector<Point3> path = hosePath();
    addTube(mesh, path, 0.055f, 10);
    Point3 end = path.back(), before = path[path.size() - 2];
    Point3 dir = {end.x - before.x, end.y - before.y, end.z - before.z};
    float length = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    dir = {dir.x / length, dir.y / length, dir.z / length};
    auto along = [&](float d) { return Point3{end.x + dir.x * d, end.y + dir.y * d, end.z + dir.z * d}; };
    addTube(mesh, {along(-0.14f), along(0.04f)}, 0.075f, 12);                  // brass coupling
    addTube(mesh, {{kValveReach - 0.02f, kValveHeight, 0}, {kValveReach + 0.1f, kValveHeight, 0}},
            0.07f, 12);                                                          // valve nut
    return mesh;
}
}  // namespace

bool writeMeshes(const std::string& outDir, std::string& error) {
    return writeTextFile(outDir + "/object/campfer3.kx3", meshText(makeLantern()), error) &&
           writeTextFile(outDir + "/object/hose3.kx3", meshText(makeHose()), error);
}
