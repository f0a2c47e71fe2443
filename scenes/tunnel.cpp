// Placeholder until the scene is built: draws nothing.
#include "scenes/tunnel.h"

void tunnelScene(uint32_t) {
}
