// The end letters drifting apart and fading under the 9-layer blur.
#pragma once
#include <cstdint>
void closingScene(int32_t localTime);
