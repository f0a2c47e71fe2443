// Building blocks of the synthesiser: fixed-seed noise, pitch, the state-variable filter, band-limited
// oscillators, and mixing rendered voices into the buses with pan, sends and kick ducking.
#include <algorithm>
#include <cmath>

#include "tools/makedata/synth.h"

namespace {
// Ducking shape: the music dips at the kick and recovers well before the next beat.
constexpr float kDuckAttackSeconds = 0.004f;
constexpr float kDuckRecoverSeconds = 0.075f;
// 0.30 s is four recovery time constants: the dip has fallen to exp(-4), about 2% of depth, where
// the envelope stops.
constexpr float kDuckLengthSeconds = 0.30f;

// Clips the voice to the bus: a negative start skips the voice's leading samples, and the end
// stops at the bus length. voiceRight must hold at least as many samples as voiceLeft.
void addPanned(std::vector<float>& left, std::vector<float>& right, const std::vector<float>& voiceLeft,
               const std::vector<float>& voiceRight, int64_t start, float gainLeft, float gainRight) {
    int64_t end = std::min<int64_t>(start + int64_t(voiceLeft.size()), int64_t(left.size()));
    for (int64_t i = std::max<int64_t>(start, 0); i < end; ++i) {
        left[i] += voiceLeft[i - start] * gainLeft;
        right[i] += voiceRight[i - start] * gainRight;
    }
}

// Sends are mono, the average of both channels; zero or negative gain adds nothing.
void addSend(std::vector<float>& send, const std::vector<float>& voiceLeft, const std::vector<float>& voiceRight,
             int64_t start, float gain) {
    if (gain <= 0.0f) return;
    int64_t end = std::min<int64_t>(start + int64_t(voiceLeft.size()), int64_t(send.size()));
    for (int64_t i = std::max<int64_t>(start, 0); i < end; ++i)
        send[i] += (voiceLeft[i - start] + voiceRight[i - start]) * 0.5f * gain;
}
}  // namespace

float nextNoise(Noise& noise) {
    uint32_t x = noise.state ? noise.state : 0x9E3779B9u;  // zero would stay zero
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    noise.state = x;
    // Read as signed 32-bit and divided by 2^31, giving -1 up to just under 1.
    return float(int32_t(x)) * (1.0f / 2147483648.0f);
}

// Note 69 is 440 Hz, each 12 notes double it, so 81 is 880 Hz.
float midiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// Rounds to the nearest frame: 0.5 s gives 22050.
int secondsToFrames(float seconds) { return int(seconds * kSampleRate + 0.5f); }

float svfCoefficient(float hz) {
    // Clamped to 10..19845 Hz; the upper limit keeps tan well below its pole at the Nyquist
    // frequency.
    hz = std::min(std::max(hz, 10.0f), kSampleRate * 0.45f);
    return std::tan(kPi * hz / kSampleRate);
}

float pulseWave(float phase, float increment, float width) {
    float shifted = phase + (1.0f - width);
    if (shifted >= 1.0f) shifted -= 1.0f;
    // The second saw is shifted by 1 - width. Subtracting 2 * width - 1 removes the DC offset, so
    // the pulse averages zero; at width 0.5 that term is 0.
    return sawWave(phase, increment) - sawWave(shifted, increment) - (2.0f * width - 1.0f);
}

void resizeBuses(SynthBuses& buses, int frames) {
    for (std::vector<float>* bus : {&buses.drumsLeft, &buses.drumsRight, &buses.musicLeft, &buses.musicRight,
                                    &buses.reverbSend, &buses.delaySend})
        bus->assign(size_t(frames), 0.0f);
    // The duck gain starts at 1, so music is untouched until a kick writes a dip.
    buses.duck.assign(size_t(frames), 1.0f);
}

void mixVoice(SynthBuses& buses, const std::vector<float>& voice, int64_t start, const Send& send) {
    mixVoice(buses, StereoVoice{voice, voice}, start, send);
}

void mixVoice(SynthBuses& buses, const StereoVoice& voice, int64_t start, const Send& send) {
    // A mono voice leaves right empty, and left is then used for both channels.
    const std::vector<float>& right = voice.right.empty() ? voice.left : voice.right;
    // Pan 0 keeps both channels at full gain; pan 0.5 gives left 0.5 and right 1, because min caps
    // each gain at 1.
    float gainLeft = send.gain * std::min(1.0f, 1.0f - send.pan);
    float gainRight = send.gain * std::min(1.0f, 1.0f + send.pan);
    if (send.bus == Bus::Drums)
        addPanned(buses.drumsLeft, buses.drumsRight, voice.left, right, start, gainLeft, gainRight);
    else
        addPanned(buses.musicLeft, buses.musicRight, voice.left, right, start, gainLeft, gainRight);
    // Send levels scale with the voice's gain but ignore pan.
    addSend(buses.reverbSend, voice.left, right, start, send.gain * send.reverb);
    addSend(buses.delaySend, voice.left, right, start, send.gain * send.delay);
}

void duckUnderKick(SynthBuses& buses, int64_t start, float depth) {
    int attack = secondsToFrames(kDuckAttackSeconds);
    int length = secondsToFrames(kDuckLengthSeconds);
    float recover = 1.0f / (kDuckRecoverSeconds * kSampleRate);
    for (int i = -attack; i < length; ++i) {
        int64_t at = start + i;
        if (at < 0 || at >= int64_t(buses.duck.size())) continue;
        // Before the kick, the dip ramps linearly to full at start, then recovers exponentially.
        // With depth 0.6 the gain is 0.4 at the kick and about 0.78 after 0.075 s.
        float dip = i < 0 ? float(i + attack) / attack : std::exp(-float(i) * recover);
        // Taking the minimum keeps the deeper dip where two kicks' envelopes overlap.
        buses.duck[at] = std::min(buses.duck[at], 1.0f - depth * dip);
    }
}
