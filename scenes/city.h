// The night city: a key-framed flight over blocks, roads and lamp rows (shown twice).
#pragma once
#include <cstdint>

#include "render/math.h"

void cityScene(uint32_t localTime);

// The camera path: eye and target at a local time; false (outputs untouched) when no camera
// window holds it, i.e. from 21332 on.
bool cityCameraAt(uint32_t localTime, Vector3& eye, Vector3& target);

// The layout in world space: the logo board and the four quarters (used by the scene and by
// geometry tests). drawCityLayout leaves the modelview turned by 270 degrees about y.
void drawCityLayout();
void drawCityQuarter();
void drawBuilding(int32_t width, int32_t height, int32_t depth);
