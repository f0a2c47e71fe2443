// Scene data built once when the GL context exists: trig tables, the lamp's ring meshes,
// the sphere grids, the two object meshes and their drawing arrays, the capture texture, and
// the light presets.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "assets/objfile.h"
#include "render/lit_arrays.h"
#include "render/math.h"

// Rings of n points each: point k at angle roundHalfUp(k / n * 360) degrees, (sin r, y, cos r).
std::vector<Vector3> makeFrustumRings(float bottomRadius, float topRadius, float height, uint16_t n);
std::vector<Vector3> makeShellRings(float outerBottom, float outerTop, float innerBottom,
                                    float innerTop, float height, uint16_t n);
// h = m/2 rows of m points (m = segments rounded up to even), row 0 at the north pole.
// Fewer than 3 segments gives an empty grid.
std::vector<Vector3> makeSphereGrid(float radius, uint16_t segments);

extern std::vector<Vector3> lampBaseMesh, lampNeckMesh, lampPoleMesh, lampShadeMesh;
extern ObjectMesh campferObject, hoseObject;
extern LitArrays campferMesh, hoseMesh;  // the two objects laid out for drawing
extern std::vector<Vector3> sphereGridLarge, sphereGridSmall;

extern uint32_t captureTextures[1];

// Light presets by character code: 'v', 'b', 'i', 'o'. Each ends with lighting enabled.
void setupLights(int code);

// Builds everything above and sets the baseline GL state (texturing on, depth test "less",
// smooth shading, nicest perspective hint, colour material off, 90-degree perspective).
// Needs a current context. Fails only when an object file cannot be loaded; the message
// then starts with "File IO error" (shown under the caption kObjectErrorCaption).
inline constexpr const char* kObjectErrorCaption = "Error fakia";
bool buildSceneData(std::string& error);
