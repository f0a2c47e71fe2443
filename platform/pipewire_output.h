// Sound output through a PipeWire server's own protocol: one playback stream of 16-bit stereo
// frames, whose play position comes from the stream's time reports (the graph's delay to the
// device and the frames still queued in the stream). Used by music.cpp only.
#pragma once
#include <cstdint>
#include <string>

#include "platform/music_clock.h"

// Fills `frames` interleaved stereo frames; runs on the stream's own thread.
using PipewireFill = void (*)(int16_t* samples, int64_t frames);

// Connects to a PipeWire server on its own socket (never starts one); false with the reason
// when none answers.
bool pipewireOutputConnect(std::string& error);
// Opens the stream and starts it; from then on `fill` is called for more frames.
bool pipewireOutputStart(int rate, PipewireFill fill, std::string& error);
// The stream's latest time report: false while the server has reported none yet, or after
// the stream or the server went away.
bool pipewireOutputTiming(GraphTiming& timing);
// False with the reason once the server refused or dropped the stream.
bool pipewireOutputAlive(std::string& why);
// Pause: the stream is made inactive (the graph stops taking its frames; what it holds is
// kept and plays on resume), so its heard position holds exactly.
void pipewireOutputSetPaused(bool paused);
// Drops every frame queued in the stream (a seek): the next frames `fill` gives are the next
// heard, after the graph's delay.
void pipewireOutputFlush();
void pipewireOutputClose();
