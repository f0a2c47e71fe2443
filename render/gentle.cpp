// Gentle mode's flag and the dimming it applies. The dim is a plain black quad over the
// picture: it scales every pixel alike, so the picture's motion and detail stay as sharp as
// before, and it reads nothing from the data pack.
#include "render/gentle.h"

#include "render/overlays.h"

bool gentleMode = false;

void dimPulseForGentleMode(float fov) {
    if (gentleMode) fadeScreen(0, 0, 0, kGentlePulseDim, fov);
}
