// Title words flashing on the beat, drawn into the capture area for the 14-layer blur.
#pragma once
#include <cstdint>
void openingScene(int32_t phase, int32_t t);
