// The show's music, vantor.mp3: the score rendered through the synthesiser into buses, mixed with
// kick ducking, reverb and a 3/16-bar ping-pong delay, faded out after the last chord, normalised,
// limited to -1 dBFS and encoded to MP3. The same bytes on every run.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "tools/makedata/music.h"
#include "tools/makedata/pack.h"

namespace {
constexpr float kLengthSeconds = 161.4f;
constexpr float kFadeStartSeconds = 158.6f;  // the last chord (bar 118) rings, then fades
constexpr float kFadeEndSeconds = 160.6f;
constexpr float kDelayFeedback = 0.38f;
constexpr float kPeakBeforeLimiter = 1.12f;  // about 1 dB over the ceiling: the limiter only shaves peaks
constexpr float kCeiling = 0.891f;           // -1 dBFS

void mixBuses(const SynthBuses& buses, std::vector<float>& left, std::vector<float>& right) {
    left.resize(buses.duck.size());
    right.resize(buses.duck.size());
    for (size_t i = 0; i < left.size(); ++i) {
        left[i] = buses.drumsLeft[i] + buses.musicLeft[i] * buses.duck[i];
        right[i] = buses.drumsRight[i] + buses.musicRight[i] * buses.duck[i];
    }
    int delayFrames = int(gridFrame(0, 3) - gridFrame(0, 0));
    addReverb(buses.reverbSend, left, right);
    addPingPongDelay(buses.delaySend, delayFrames, kDelayFeedback, left, right);
}

void fadeOutAndNormalise(std::vector<float>& left, std::vector<float>& right) {
    size_t fadeStart = size_t(secondsToFrames(kFadeStartSeconds)), fadeEnd = size_t(secondsToFrames(kFadeEndSeconds));
    for (size_t i = fadeStart; i < left.size(); ++i) {
        float u = std::min(1.0f, float(i - fadeStart) / float(fadeEnd - fadeStart));
        float gain = 0.5f + 0.5f * std::cos(kPi * u);
        left[i] *= gain;
        right[i] *= gain;
        if (i >= fadeEnd) left[i] = right[i] = 0.0f;
    }
    float peak = 0.0f;
    for (size_t i = 0; i < left.size(); ++i) peak = std::max(peak, std::max(std::fabs(left[i]), std::fabs(right[i])));
    if (peak <= 0.0f) return;
    float gain = kPeakBeforeLimiter / peak;
    for (size_t i = 0; i < left.size(); ++i) {
        left[i] *= gain;
        right[i] *= gain;
    }
}
}  // namespace

bool writeMusic(const std::string& outDir, std::string& error) {
    auto began = std::chrono::steady_clock::now();
    SynthBuses buses;
    resizeBuses(buses, secondsToFrames(kLengthSeconds));
    arrangeTrack(buses);
    std::vector<float> left, right;
    mixBuses(buses, left, right);
    buses = SynthBuses();
    fadeOutAndNormalise(left, right);
    limitPeaks(left, right, kCeiling);
    auto rendered = std::chrono::steady_clock::now();
    std::vector<uint8_t> mp3;
    if (!encodeMp3(left, right, mp3, error)) {
        error = outDir + "/vantor.mp3: " + error;
        return false;
    }
    auto encoded = std::chrono::steady_clock::now();
    std::fprintf(stderr, "vantor.mp3: rendered in %.2f s, encoded in %.2f s, %zu bytes\n",
                 std::chrono::duration<double>(rendered - began).count(),
                 std::chrono::duration<double>(encoded - rendered).count(), mp3.size());
    return writeBinaryFile(outDir + "/vantor.mp3", mp3, error);
}
