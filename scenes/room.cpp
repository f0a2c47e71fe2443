// Placeholder until the scene is built: draws nothing.
#include "scenes/room.h"

void roomScene(uint32_t) {
}
