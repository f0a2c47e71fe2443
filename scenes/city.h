// The night city: a key-framed flight over blocks, roads and lamp rows (shown twice).
#pragma once
#include <cstdint>
void cityScene(uint32_t localTime);
