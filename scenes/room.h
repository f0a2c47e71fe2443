// The room of swinging object groups and textured spheres.
#pragma once
#include <cstdint>
void roomScene(uint32_t localTime);
