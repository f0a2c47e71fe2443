// Placeholder until this part is built.
#include "render/scenedata.h"

std::vector<Vector3> makeFrustumRings(float, float, float, uint16_t) { return {}; }
std::vector<Vector3> makeShellRings(float, float, float, float, float, uint16_t) { return {}; }
std::vector<Vector3> makeSphereGrid(float, uint16_t) { return {}; }
std::vector<Vector3> lampBaseMesh, lampNeckMesh, lampPoleMesh, lampShadeMesh;
ObjectMesh campferObject, hoseObject;
std::vector<Vector3> sphereGridLarge, sphereGridSmall;
uint32_t captureTextures[1];
void setupLights(int) {}
bool buildSceneData(std::string&) { return true; }
