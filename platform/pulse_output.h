// Sound output through a PulseAudio server (PipeWire serves the same protocol): a playback
// stream of 16-bit stereo frames whose play time the server reports, output latency included.
// Used by music.cpp only.
#pragma once
#include <cstdint>
#include <string>

// Fills `frames` interleaved stereo frames; runs on the output's own thread.
using PulseFill = void (*)(int16_t* samples, int64_t frames);

// Connects to the server (never starts one); false with the reason when none answers.
bool pulseOutputConnect(std::string& error);
// Opens the stream and starts it; from then on `fill` is called for more frames.
bool pulseOutputStart(int rate, PulseFill fill, std::string& error);
// The stream's frame heard at steady time atNs (ns on CLOCK_MONOTONIC) by the server's latest
// report; false while the server has reported nothing yet, or after it went away.
bool pulseOutputHeardFrames(int rate, int64_t atNs, double& frames);
// Corks (holds at the server, nothing more is read or heard) or uncorks the stream.
void pulseOutputSetCorked(bool corked);
void pulseOutputClose();
