// Temporary: scene data and effects not written yet.
#include "render/capture.h"
#include "render/scenedata.h"
// These bodies do no work: the ring and grid builders return empty vectors, the meshes and texture
// slot keep their default values, and the light, capture and invert calls return at once.
std::vector<Vector3> makeFrustumRings(float, float, float, uint16_t) { return {}; }
std::vector<Vector3> makeShellRings(float, float, float, float, float, uint16_t) { return {}; }
std::vector<Vector3> makeSphereGrid(float, uint16_t) { return {}; }
std::vector<Vector3> lampBaseMesh, lampNeckMesh, lampPoleMesh, lampShadeMesh;
ObjectMesh campferObject, hoseObject;
std::vector<Vector3> sphereGridLarge, sphereGridSmall;
uint32_t captureTextures[1];
void setupLights(int) {}
// Reports success and leaves the string untouched.
bool buildSceneData(std::string&) { return true; }
void beginCapture(float) {}
void endCapture(int, int, float) {}
void invertScreen(float) {}
