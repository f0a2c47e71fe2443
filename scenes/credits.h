// Credit plates easing into place over the particle field.
#pragma once
#include <cstdint>
void creditsScene(int32_t localTime);
