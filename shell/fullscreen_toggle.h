// The fullscreen toggle of the players: F, F11 and Alt+Enter (held-key repeats ignored) and a
// double-click on the picture switch between the desktop's fullscreen and a window. The show,
// its music and its clock go on untouched; the next frame is drawn at the new size.
#pragma once
#include "platform/display.h"

// True when the message asked for the toggle, which has then been carried out.
bool toggleFullscreenOn(const WindowMessage& message);
