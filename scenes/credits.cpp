// Placeholder until the scene is built: draws nothing.
#include "scenes/credits.h"

void creditsScene(int32_t) {
}
