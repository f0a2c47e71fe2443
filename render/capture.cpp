// Placeholder until this part is built.
#include "render/capture.h"

void beginCapture(float) {}
void endCapture(int, int, float) {}
void invertScreen(float) {}
