// ostrel_render --flash-report: the drawn frames fed to the flash rule, then a table per second
// of music time (flashes made in it, the worst one-second window ending in it) and each
// scene's worst window. Reads the frames it is given; writes only to the stream it prints to.
#pragma once
#include <cstdint>
#include <cstdio>

void flashReportStart(int width, int height);
// One drawn frame (width x height RGB) at its music time.
void flashReportAdd(const uint8_t* rgb, int32_t musicTime);
// Prints the report; true when no one-second window holds more than three flashes.
bool flashReportPrint(FILE* out, int fps, int width, int height);
