// Fuzz target for opening the music: any bytes either decode into the track (no sound device
// is needed for that) or are refused with a reason.
#include <cstdlib>
#include <cstring>

#include "platform/music.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!musicOpen(data, size) && std::strlen(musicError()) == 0) std::abort();
    return 0;
}
