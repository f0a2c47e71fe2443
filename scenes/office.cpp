// Placeholder until the scene is built: draws nothing.
#include "scenes/office.h"

void officeScene(int32_t) {
}
