// Placeholder until the scene is built: draws nothing.
#include "scenes/opening.h"

void openingScene(int32_t, int32_t) {
}
