// The walk through the three-storey office building with its doors and greeting logos.
#pragma once
#include <cstdint>
void officeScene(int32_t localTime);
