// The small synthesiser behind the show's music: fixed-seed noise, filters and oscillators, the
// voices (drums, bass, pads, leads, bells, plucks, electric piano), the buses they are mixed into
// and the effects and master stage that turn the buses into the final stereo track.
#pragma once
#include <cstdint>
#include <vector>

constexpr int kSampleRate = 44100;
constexpr float kPi = 3.14159265358979f;

// Noise from a fixed seed (xorshift32), so every run renders the same samples.
struct Noise {
    uint32_t state;
};
float nextNoise(Noise& noise);  // uniform in -1..1

float midiHz(float note);
int secondsToFrames(float seconds);

// Trapezoidal state-variable filter; g from svfCoefficient, damping k = 1 / q.
struct Svf {
    float ic1 = 0, ic2 = 0;
};
struct SvfOutput {
    float low, band, high;
};
float svfCoefficient(float hz);
// Filters and oscillators that sweep recompute their coefficients every kControlFrames only.
constexpr int kControlFrames = 16;

inline SvfOutput runSvf(Svf& filter, float input, float g, float k) {
    float a1 = 1.0f / (1.0f + g * (g + k));
    float a2 = g * a1;
    float a3 = g * a2;
    float v3 = input - filter.ic2;
    float v1 = a1 * filter.ic1 + a2 * v3;
    float v2 = filter.ic2 + a2 * filter.ic1 + a3 * v3;
    filter.ic1 = 2.0f * v1 - filter.ic1;
    filter.ic2 = 2.0f * v2 - filter.ic2;
    return {v2, v1, input - k * v1 - v2};
}

// Band-limited oscillators: phase in 0..1, increment = hz / kSampleRate. The polynomial step
// correction removes most of the aliasing of the naive saw.
inline float polyBlep(float phase, float increment) {
    if (phase < increment) {
        float t = phase / increment;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - increment) {
        float t = (phase - 1.0f) / increment;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}
inline float sawWave(float phase, float increment) { return 2.0f * phase - 1.0f - polyBlep(phase, increment); }
float pulseWave(float phase, float increment, float width);

// A voice renders from its note start; mono voices fill left only.
struct StereoVoice {
    std::vector<float> left, right;
};

// Drums and noise sweeps.
std::vector<float> kickVoice(float drive, uint32_t seed);
std::vector<float> snareVoice(uint32_t seed);
std::vector<float> hatVoice(bool open, uint32_t seed);
StereoVoice crashVoice(uint32_t seed);
std::vector<float> tomVoice(float hz, uint32_t seed);
StereoVoice sweepVoice(int frames, float fromHz, float toHz, float q, uint32_t seed);

// Pitched voices; frames is the held length, the release rings on after it.
std::vector<float> bassVoice(float hz, int frames, float cutoff, float envelope, float decay);
std::vector<float> subVoice(float hz, int frames);
StereoVoice padVoice(const float* hz, int count, int frames, float cutoff);
StereoVoice stabVoice(const float* hz, int count, float decay);
std::vector<float> leadVoice(float hz, int frames, float brightness);
std::vector<float> bellVoice(float hz, float decay);
std::vector<float> pluckVoice(float hz, float decay, uint32_t seed);
StereoVoice pianoVoice(float hz, int frames, float velocity);

// The buses: dry drums, dry music (ducked under the kick), and mono sends to the two effects.
struct SynthBuses {
    std::vector<float> drumsLeft, drumsRight;
    std::vector<float> musicLeft, musicRight;
    std::vector<float> reverbSend, delaySend;
    std::vector<float> duck;  // gain on the music bus, 1 = untouched
};
enum class Bus { Drums, Music };
struct Send {
    Bus bus;
    float gain, pan, reverb, delay;  // pan -1 (left) .. 1 (right)
};

void resizeBuses(SynthBuses& buses, int frames);
void mixVoice(SynthBuses& buses, const std::vector<float>& voice, int64_t start, const Send& send);
void mixVoice(SynthBuses& buses, const StereoVoice& voice, int64_t start, const Send& send);
void duckUnderKick(SynthBuses& buses, int64_t start, float depth);

// Effects and master: mixes the buses into left/right, limited to the ceiling.
void addReverb(const std::vector<float>& send, std::vector<float>& left, std::vector<float>& right);
void addPingPongDelay(const std::vector<float>& send, int delayFrames, float feedback,
                      std::vector<float>& left, std::vector<float>& right);
void limitPeaks(std::vector<float>& left, std::vector<float>& right, float ceiling);
