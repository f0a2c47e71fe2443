// The morphing tunnel: ten profiles crawling towards the mouth, 15000 textured quads.
#pragma once
#include <cstdint>
void tunnelScene(uint32_t localTime);
