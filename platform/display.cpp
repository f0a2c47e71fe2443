// Placeholder window layer; replaced by the SDL2 implementation.
#include "platform/display.h"
#include <cstdio>

bool displayOpen(const char*, int, int, bool) { return false; }
bool displayPollMessage(WindowMessage*) { return false; }
void displayPostQuit() {}
void displaySwap() {}
void displaySetTitle(const char*) {}
const char* displayTitle() { return ""; }
bool displayIsFullscreen() { return false; }
void displayClose() {}
const char* displayError() { return "no window layer yet"; }
void showErrorBox(const char* caption, const char* text) { std::fprintf(stderr, "%s: %s\n", caption, text); }
