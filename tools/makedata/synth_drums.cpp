// Drum voices made from sine sweeps and filtered noise (kick, snare, hats, crash, toms), and the
// noise sweeps used as swells and risers. Each returns the hit from its first sample on.
#include <algorithm>
#include <cmath>

#include "tools/makedata/synth.h"

namespace {
// Square partials of a metal plate (classic drum-machine cymbal ratios), for hats and crash.
const float kMetalHz[] = {205.3f, 304.4f, 369.6f, 522.7f, 540.0f, 800.0f};
constexpr float kMetalScale = 1.9f;
constexpr float kSweepGapSeconds = 0.012f;
constexpr float kSweepFadeSeconds = 0.02f;

float metal(float t) {
    float sum = 0.0f;
    for (float hz : kMetalHz) {
        float phase = t * hz * kMetalScale;
        sum += (phase - std::floor(phase)) < 0.5f ? 1.0f : -1.0f;
    }
    return sum * (1.0f / 6.0f);
}

// High-passed mix of metal and noise, shaped by an exponential decay of the given time constant.
std::vector<float> cymbal(int frames, float decay, float cutoff, float metalShare, Noise& noise) {
    std::vector<float> out(static_cast<size_t>(frames));
    Svf high, band;
    float gHigh = svfCoefficient(cutoff), gBand = svfCoefficient(cutoff * 1.4f);
    for (int i = 0; i < frames; ++i) {
        float t = float(i) / kSampleRate;
        float source = metal(t) * metalShare + nextNoise(noise) * (1.0f - metalShare);
        float bright = runSvf(high, source, gHigh, 1.2f).high;
        float ring = runSvf(band, bright, gBand, 0.8f).band;
        out[size_t(i)] = (bright * 0.7f + ring * 0.6f) * std::exp(-t / decay);
    }
    return out;
}
}  // namespace

std::vector<float> kickVoice(float drive, uint32_t seed) {
    Noise noise{seed};
    int frames = secondsToFrames(0.5f);
    std::vector<float> out(static_cast<size_t>(frames));
    float phase = 0.0f;
    float normal = std::tanh(drive);
    for (int i = 0; i < frames; ++i) {
        float t = float(i) / kSampleRate;
        float hz = 45.0f + 105.0f * std::exp(-t / 0.022f);
        phase += hz / kSampleRate;
        float body = std::sin(2.0f * kPi * phase) * (t < 0.012f ? 1.0f : std::exp(-(t - 0.012f) / 0.085f));
        float click = (nextNoise(noise) * 0.6f + std::sin(2.0f * kPi * 1800.0f * t)) * std::exp(-t / 0.0012f);
        float sample = body + click * 0.5f;
        out[size_t(i)] = drive > 1.0f ? std::tanh(sample * drive) / normal : sample;
    }
    return out;
}

std::vector<float> snareVoice(uint32_t seed) {
    Noise noise{seed};
    int frames = secondsToFrames(0.32f);
    std::vector<float> out(static_cast<size_t>(frames));
    Svf band, high;
    float gBand = svfCoefficient(2000.0f), gHigh = svfCoefficient(5000.0f);
    float phase = 0.0f;
    for (int i = 0; i < frames; ++i) {
        float t = float(i) / kSampleRate;
        phase += (180.0f + 60.0f * std::exp(-t / 0.01f)) / kSampleRate;
        float body = std::sin(2.0f * kPi * phase) * std::exp(-t / 0.045f);
        float n = nextNoise(noise);
        float rattle = runSvf(band, n, gBand, 0.9f).band * 1.3f + runSvf(high, n, gHigh, 1.0f).high * 0.35f;
        out[size_t(i)] = body * 0.55f + rattle * std::exp(-t / 0.05f);
    }
    return out;
}

std::vector<float> hatVoice(bool open, uint32_t seed) {
    Noise noise{seed};
    return open ? cymbal(secondsToFrames(0.45f), 0.075f, 7500.0f, 0.45f, noise)
                : cymbal(secondsToFrames(0.09f), 0.012f, 8000.0f, 0.45f, noise);
}

StereoVoice crashVoice(uint32_t seed) {
    Noise left{seed}, right{seed * 7u + 11u};
    int frames = secondsToFrames(2.6f);
    return {cymbal(frames, 0.5f, 4500.0f, 0.3f, left), cymbal(frames, 0.5f, 4500.0f, 0.3f, right)};
}

std::vector<float> tomVoice(float hz, uint32_t seed) {
    Noise noise{seed};
    int frames = secondsToFrames(0.8f);
    std::vector<float> out(static_cast<size_t>(frames));
    float phase = 0.0f;
    for (int i = 0; i < frames; ++i) {
        float t = float(i) / kSampleRate;
        phase += hz * (1.0f + 0.6f * std::exp(-t / 0.04f)) / kSampleRate;
        float body = std::sin(2.0f * kPi * phase) * std::exp(-t / 0.13f);
        out[size_t(i)] = body + nextNoise(noise) * 0.3f * std::exp(-t / 0.006f);
    }
    return out;
}

// Noise through a resonant band-pass swept exponentially from fromHz to toHz, growing in loudness,
// cut off just before its end: the short gap lets the downbeat that follows hit cleanly.
StereoVoice sweepVoice(int frames, float fromHz, float toHz, float q, uint32_t seed) {
    StereoVoice out{std::vector<float>(size_t(frames)), std::vector<float>(size_t(frames))};
    Noise noises[2] = {{seed}, {seed * 5u + 3u}};
    std::vector<float>* sides[2] = {&out.left, &out.right};
    const float gap = kSweepGapSeconds * kSampleRate, fade = kSweepFadeSeconds * kSampleRate;
    for (int side = 0; side < 2; ++side) {
        Svf band;
        float g = 0.0f;
        for (int i = 0; i < frames; ++i) {
            float u = float(i) / float(frames);
            if (i % kControlFrames == 0) g = svfCoefficient(fromHz * std::pow(toHz / fromHz, u));
            float n = nextNoise(noises[side]);
            float filtered = runSvf(band, n, g, 1.0f / q).band;
            float cut = std::min(1.0f, std::max(0.0f, (float(frames - i) - gap) / fade));
            (*sides[side])[size_t(i)] = (filtered + n * 0.15f * u) * u * u * cut;
        }
    }
    return out;
}
