// Scene data built once at start-up (trig tables, the lamp's ring meshes, sphere grids, the two
// object meshes, the capture texture), the light presets, and the baseline GL state.
#include "render/scenedata.h"

#include <GL/gl.h>

#include "assets/datapath.h"
#include "assets/packfiles.h"
#include "render/blur_shader.h"
#include "render/capture.h"
#include "render/emit.h"
#include "render/lattice_blend.h"
#include "render/overlays.h"

// Filled by buildSceneData and empty until it runs.
std::vector<Vector3> lampBaseMesh, lampNeckMesh, lampPoleMesh, lampShadeMesh;
ObjectMesh campferObject, hoseObject;
LitArrays campferMesh, hoseMesh;
std::vector<Vector3> sphereGridLarge, sphereGridSmall;
uint32_t captureTextures[1];

namespace {
// One light's parameters. A setting with enable false still writes its colours and position, but
// leaves the light's enabled state as it was.
struct LightSetting {
    GLenum light;
    float ambient[4];
    float diffuse[4];
    float position[4];
    bool enable;
};

// Only the first lightCount entries of lights are applied.
struct LightPreset {
    int code;
    LightSetting lights[3];
    int lightCount;
};

// 'v' and 'b' are the same single light, and 'o' writes three lights but enables none. Positions
// have w = 1, so each is a point light placed through the modelview that is current when
// setupLights runs.
const LightPreset kLightPresets[] = {
    {'v', {{GL_LIGHT1, {0.8f, 0.8f, 0.8f, 0.8f}, {1, 1, 1, 1}, {0, 0, 0, 1}, true}}, 1},
    {'b', {{GL_LIGHT1, {0.8f, 0.8f, 0.8f, 0.8f}, {1, 1, 1, 1}, {0, 0, 0, 1}, true}}, 1},
    {'i',
     {{GL_LIGHT1, {1, 1, 1, 1}, {1, 1, 1, 1}, {0, 0, 0, 1}, true},
      {GL_LIGHT2, {1, 1, 1, 1}, {1, 1, 1, 1}, {-40, 0, 0, 1}, true}},
     2},
    {'o',
     {{GL_LIGHT1, {0.4f, 0.5f, 0.6f, 1}, {0.4f, 0.5f, 0.6f, 1}, {0, 0, 0, 1}, false},
      {GL_LIGHT2, {0.8f, 0.9f, 0.5f, 1}, {0.8f, 0.9f, 0.5f, 1}, {0, 0, 0, 1}, false},
      {GL_LIGHT3, {1, 1, 1, 1}, {1, 1, 1, 1}, {0, 0, 0, 1}, false}},
     3},
};

// Angles are rounded to whole degrees because the tables hold only whole degrees. With n = 12 the
// points sit at 0, 30, ..., 330 degrees; with n = 7, point 1 lands at 51 rather than 51.43.
void appendRing(std::vector<Vector3>& points, float radius, float y, uint16_t n) {
    for (uint16_t k = 0; k < n; ++k) {
        int32_t angle = roundHalfUp(float(k) / float(n) * 360.0f);
        points.push_back({sinDeg(angle) * radius, y, cosDeg(angle) * radius});
    }
}

// Keeps the loader's own problem text after a fixed first line. On success, error is left
// untouched.
bool loadObject(const char* showPath, ObjectMesh& mesh, std::string& error) {
    std::string problem;
    if (loadObjectFile(dataPath(showPath), mesh, problem)) return true;
    error = "File IO error\n" + problem;
    return false;
}
}  // namespace

// The bottom ring fills indices 0..n-1 and the top ring n..2n-1, centred on y = 0.
std::vector<Vector3> makeFrustumRings(float bottomRadius, float topRadius, float height, uint16_t n) {
    std::vector<Vector3> points;
    appendRing(points, bottomRadius, -height / 2, n);
    appendRing(points, topRadius, height / 2, n);
    return points;
}

// The rings come in the order outer bottom, outer top, inner bottom, inner top, n points each, so
// ring r starts at index r * n.
std::vector<Vector3> makeShellRings(float outerBottom, float outerTop, float innerBottom,
                                    float innerTop, float height, uint16_t n) {
    std::vector<Vector3> points;
    appendRing(points, outerBottom, -height / 2, n);
    appendRing(points, outerTop, height / 2, n);
    appendRing(points, innerBottom, -height / 2, n);
    appendRing(points, innerTop, height / 2, n);
    return points;
}

// For 24 segments, m = 24 and h = 12, so latitude and longitude both step 15 degrees. Row 0 is m
// copies of the pole (0, radius, 0). The rows stop at latitude (h - 1) / h * 180, which is 165
// here, so no row lies on the south pole.
std::vector<Vector3> makeSphereGrid(float radius, uint16_t segments) {
    if (segments < 3) return {};
    uint16_t m = uint16_t(segments + (segments & 1));
    uint16_t h = uint16_t(m / 2);
    std::vector<Vector3> grid;
    grid.reserve(size_t(m) * h);
    for (uint16_t i = 0; i < h; ++i) {
        int32_t lat = roundHalfUp(float(i) / float(h) * 180.0f);
        for (uint16_t j = 0; j < m; ++j) {
            int32_t lon = roundHalfUp(float(j) / float(h) * 180.0f);
            grid.push_back({sinDeg(lon) * sinDeg(lat) * radius, cosDeg(lat) * radius,
                            sinDeg(lat) * cosDeg(lon) * radius});
        }
    }
    return grid;
}

// An unknown code sets no light but still enables lighting. Lights outside the preset keep
// whatever settings they had.
void setupLights(int code) {
    for (const LightPreset& preset : kLightPresets) {
        if (preset.code != code) continue;
        for (int i = 0; i < preset.lightCount; ++i) {
            const LightSetting& l = preset.lights[i];
            glLightfv(l.light, GL_AMBIENT, l.ambient);
            glLightfv(l.light, GL_DIFFUSE, l.diffuse);
            glLightfv(l.light, GL_POSITION, l.position);
            if (l.enable) glEnable(l.light);
        }
    }
    glEnable(GL_LIGHTING);
}

bool buildSceneData(std::string& error) {
    // Runs first because the ring and sphere builders below read sinDeg and cosDeg.
    buildTrigTables();
    lampBaseMesh = makeFrustumRings(0.02f, 0.02f, 0.16f, 12);
    lampNeckMesh = makeFrustumRings(0.02f, 0.01f, 0.04f, 12);
    lampPoleMesh = makeFrustumRings(0.01f, 0.006f, 0.34f, 12);
    lampShadeMesh = makeShellRings(0.04f, 0.006f, 0.034f, 0.002f, 0.04f, 12);
    // Stops at the first failed load, before any GL call is made.
    if (!loadObject(kCampferPath, campferObject, error) || !loadObject(kHosePath, hoseObject, error))
        return false;
    campferMesh = makeFlatMesh(campferObject);
    hoseMesh = makeFlatMesh(hoseObject);
    sphereGridLarge = makeSphereGrid(0.5f, 24);
    sphereGridSmall = makeSphereGrid(0.025f, 12);
    setupLights('v');
    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    createCaptureTextures();
    initBlurShader();
    // Needs the context current. It draws test points into the frame and reads them back, then
    // clears the frame and changes the projection, so the projection is set again below.
    measureLatticeBlend();
    glDisable(GL_COLOR_MATERIAL);
    setPerspective(90);
    return true;
}
