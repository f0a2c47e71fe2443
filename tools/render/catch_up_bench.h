// The catch-up bench: how long bringing the show's stepped state to the last millisecond of
// each timeline window takes (the worst case of a seek or a --from start).
#pragma once
#include <cstdio>

// Prints per window the median of a few step-only catch-ups and, for comparison, one catch-up
// that draws every frame small, as the players did before drawing and stepping were apart.
void printCatchUpBench(FILE* out, int fps);
