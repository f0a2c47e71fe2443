// Placeholder until the scene is built: draws nothing.
#include "scenes/city.h"

void cityScene(uint32_t) {
}
