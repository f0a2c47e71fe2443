// The music: an MP3 held in memory, decoded with libmpg123 and played through SDL2 audio.
// The play position is the show's clock.
#pragma once
#include <cstddef>
#include <cstdint>

bool musicInit();                                 // opens the sound output
bool musicOpen(const uint8_t* bytes, size_t size);  // decodes the whole track
void musicPlay();
// ms since musicPlay: 0 at the start, monotonic, smooth between audio callbacks, and still
// advancing after the last sample.
int32_t musicPositionMs();
void musicClose();
const char* musicError();                         // why musicInit or musicOpen failed
