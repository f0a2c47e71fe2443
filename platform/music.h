// The music: an MP3 held in memory, decoded with libmpg123 and played through a PulseAudio or
// PipeWire server's stream, or SDL2 audio. The sample being heard is the show's clock.
#pragma once
#include <cstddef>
#include <cstdint>

bool musicInit();                                 // opens the sound output
bool musicOpen(const uint8_t* bytes, size_t size);  // decodes the whole track
void musicPlay(int32_t startMs = 0);  // the music from startMs on
// The music time heard aheadNs from now: startMs when play starts, monotonic, smooth between
// audio callbacks, and still advancing after the last sample. Without a sound output (or on a
// driver that is not real time) it is the plain time since play, by the steady clock.
int32_t musicPositionMs(int64_t aheadNs = 0);
// Pause holds the stream where it is (paused at the server, not muted) and the clock exactly;
// resuming goes on from the same sample with the same sync.
void musicSetPaused(bool paused);
// Restarts the music at startMs (a decoder seek and a flushed stream); the clock then follows
// as after musicPlay(startMs).
void musicSeek(int32_t startMs);
void musicClose();
const char* musicError();                         // why musicInit or musicOpen failed
