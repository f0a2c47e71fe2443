// Gentle mode's flag and its limits.
#include "render/gentle.h"

bool gentleMode = false;
