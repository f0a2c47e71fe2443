// Placeholder until the scene is built: draws nothing.
#include "scenes/pulse.h"

void pulseScene(int32_t) {
}
