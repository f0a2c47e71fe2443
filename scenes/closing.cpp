// Placeholder until the scene is built: draws nothing.
#include "scenes/closing.h"

void closingScene(int32_t) {
}
