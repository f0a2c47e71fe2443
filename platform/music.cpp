// Placeholder music layer; replaced by the mpg123 + SDL2 implementation.
#include "platform/music.h"

bool musicInit() { return false; }
bool musicOpen(const uint8_t*, size_t) { return false; }
void musicPlay() {}
int32_t musicPositionMs() { return 0; }
void musicClose() {}
const char* musicError() { return "no music layer yet"; }
