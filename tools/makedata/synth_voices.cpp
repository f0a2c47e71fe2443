// Pitched voices: filtered saw bass, sine sub, detuned saw pad with chorus, saw chord stab,
// pulse lead with vibrato, FM bell (1:3.5), plucked string and FM electric piano.
#include <algorithm>
#include <cmath>

#include "tools/makedata/synth.h"

namespace {
// Linear attack, hold, linear release after the held length.
float holdEnvelope(int i, int frames, int attack, int release) {
    // Worked: with attack 60, frame 30 gives 0.5. The release factor multiplies the attack ramp,
    // so a note shorter than its attack fades from wherever the ramp reached. The level reaches 0
    // release frames after frames and stays there.
    float level = i < attack ? float(i) / float(attack) : 1.0f;
    if (i >= frames) level *= std::max(0.0f, 1.0f - float(i - frames) / float(release));
    return level;
}

// Stereo chorus: two delay taps swept by slow sines a quarter turn apart.
void chorus(StereoVoice& voice) {
    // 12 ms base delay swept by plus or minus 4 ms, in frames, at 0.6 Hz.
    const float baseDelay = 0.012f * kSampleRate, depth = 0.004f * kSampleRate, rate = 0.6f;
    std::vector<float>* sides[2] = {&voice.left, &voice.right};
    for (int side = 0; side < 2; ++side) {
        // A copy, so every tap reads the unprocessed signal while the side is overwritten in
        // place.
        std::vector<float> dry = *sides[side];
        float lfo = 0.0f;
        for (size_t i = 0; i < dry.size(); ++i) {
            // The LFO is only recomputed every kControlFrames and held in between.
            if (i % kControlFrames == 0)
                lfo = std::sin(2.0f * kPi * rate * float(i) / kSampleRate + float(side) * kPi * 0.5f);
            // Before the first 8 to 16 ms the read position is negative, and those frames get no
            // wet part.
            float at = float(i) - baseDelay - depth * lfo;
            float wet = 0.0f;
            if (at >= 0.0f) {
                size_t index = size_t(at);
                float fraction = at - float(index);
                // Linear interpolation between two neighbours; the upper one is clamped to the
                // last frame.
                wet = dry[index] + (dry[std::min(index + 1, dry.size() - 1)] - dry[index]) * fraction;
            }
            (*sides[side])[i] = dry[i] * 0.7f + wet * 0.5f;
        }
    }
}
}  // namespace

// Two saws detuned by 0.3% either way, low-passed, plus a sine sub at the fundamental,
// soft-clipped by tanh. The cutoff starts at cutoff + envelope and decays toward cutoff with time
// constant decay. Worked: cutoff 200 and envelope 800 give 1000 Hz at the start and about 494 Hz
// at t = decay. There is a 60-frame attack and a 20 ms release after frames.
std::vector<float> bassVoice(float hz, int frames, float cutoff, float envelope, float decay) {
    int release = secondsToFrames(0.02f);
    int total = frames + release;
    std::vector<float> out(static_cast<size_t>(total));
    Svf filter;
    float g = 0.0f;
    // The second saw starts at 0.31 of a cycle, so the pair does not start in phase. The third
    // phase belongs to the sub.
    float phases[3] = {0.0f, 0.31f, 0.0f};
    const float detune[2] = {0.997f, 1.003f};
    for (int i = 0; i < total; ++i) {
        float t = float(i) / kSampleRate;
        float saws = 0.0f;
        for (int k = 0; k < 2; ++k) {
            float increment = hz * detune[k] / kSampleRate;
            saws += sawWave(phases[k], increment);
            phases[k] += increment;
            if (phases[k] >= 1.0f) phases[k] -= 1.0f;
        }
        phases[2] += hz / kSampleRate;
        if (i % kControlFrames == 0) g = svfCoefficient(cutoff + envelope * std::exp(-t / decay));
        float low = runSvf(filter, saws * 0.5f, g, 0.55f).low;
        float sub = std::sin(2.0f * kPi * phases[2]);
        out[size_t(i)] = std::tanh((low + sub * 0.6f) * 1.3f) * holdEnvelope(i, frames, 60, release);
    }
    return out;
}

// A sine from phase zero decaying with a 0.9 s time constant, with a 4 ms attack and an 80 ms
// release.
std::vector<float> subVoice(float hz, int frames) {
    int release = secondsToFrames(0.08f);
    int total = frames + release;
    std::vector<float> out(static_cast<size_t>(total));
    for (int i = 0; i < total; ++i) {
        float t = float(i) / kSampleRate;
        out[size_t(i)] = std::sin(2.0f * kPi * hz * t) * std::exp(-t / 0.9f) *
                         holdEnvelope(i, frames, secondsToFrames(0.004f), release);
    }
    return out;
}

StereoVoice padVoice(const float* hz, int count, int frames, float cutoff) {
    // Each value scales the frequency by 1 + detune. Worked: 440 Hz with -0.011 plays 435.16 Hz.
    // Even-numbered saws go left and odd ones right, so each side gets two detuned copies of every
    // note.
    const float detune[4] = {-0.011f, -0.004f, 0.005f, 0.012f};  // fractions of a semitone step
    int attack = secondsToFrames(0.18f), release = secondsToFrames(0.7f);
    int total = frames + release;
    StereoVoice out{std::vector<float>(size_t(total)), std::vector<float>(size_t(total))};
    // The seed comes from the first note: 220 Hz gives 22001, and the + 1 keeps it at least 1.
    Noise noise{uint32_t(hz[0] * 100.0f) + 1u};
    for (int n = 0; n < count; ++n) {
        float phases[4];
        for (float& phase : phases) phase = nextNoise(noise) * 0.5f + 0.5f;
        for (int i = 0; i < total; ++i) {
            float left = 0.0f, right = 0.0f;
            for (int k = 0; k < 4; ++k) {
                float increment = hz[n] * (1.0f + detune[k]) / kSampleRate;
                float wave = sawWave(phases[k], increment);
                phases[k] += increment;
                if (phases[k] >= 1.0f) phases[k] -= 1.0f;
                (k % 2 == 0 ? left : right) += wave;
            }
            out.left[size_t(i)] += left;
            out.right[size_t(i)] += right;
        }
    }
    // Each side has its own filter. The cutoff wobbles by 25% at 0.4 Hz, and the two sides are one
    // radian apart. Scaling by 0.18 / count keeps more notes from raising the level: three notes
    // get 0.06 each.
    Svf filters[2];
    std::vector<float>* sides[2] = {&out.left, &out.right};
    for (int side = 0; side < 2; ++side) {
        float g = 0.0f;
        for (int i = 0; i < total; ++i) {
            float t = float(i) / kSampleRate;
            if (i % kControlFrames == 0)
                g = svfCoefficient(cutoff * (1.0f + 0.25f * std::sin(2.0f * kPi * 0.4f * t + float(side))));
            float shaped = runSvf(filters[side], (*sides[side])[size_t(i)], g, 1.2f).low;
            (*sides[side])[size_t(i)] = shaped * holdEnvelope(i, frames, attack, release) * (0.18f / count);
        }
    }
    // The chorus runs after the envelope, so it also spreads the release.
    chorus(out);
    return out;
}

// Lasts 5 * decay seconds, where the amplitude has fallen to e^-5 (about 0.7%). Each note gives
// one saw per side, detuned by 0.6% either way and starting half a cycle apart. The filter falls
// from 5800 Hz toward 300 Hz with time constant 0.35 * decay.
StereoVoice stabVoice(const float* hz, int count, float decay) {
    int total = secondsToFrames(decay * 5.0f);
    StereoVoice out{std::vector<float>(size_t(total)), std::vector<float>(size_t(total))};
    for (int n = 0; n < count; ++n) {
        float phases[2] = {0.0f, 0.5f};
        const float detune[2] = {0.994f, 1.006f};
        for (int i = 0; i < total; ++i) {
            for (int k = 0; k < 2; ++k) {
                float increment = hz[n] * detune[k] / kSampleRate;
                (k == 0 ? out.left : out.right)[size_t(i)] += sawWave(phases[k], increment);
                phases[k] += increment;
                if (phases[k] >= 1.0f) phases[k] -= 1.0f;
            }
        }
    }
    Svf filters[2];
    std::vector<float>* sides[2] = {&out.left, &out.right};
    for (int side = 0; side < 2; ++side) {
        float g = 0.0f;
        for (int i = 0; i < total; ++i) {
            float t = float(i) / kSampleRate;
            if (i % kControlFrames == 0) g = svfCoefficient(300.0f + 5500.0f * std::exp(-t / (decay * 0.35f)));
            float shaped = runSvf(filters[side], (*sides[side])[size_t(i)], g, 0.7f).low;
            (*sides[side])[size_t(i)] = shaped * std::exp(-t / decay) * (0.35f / count);
        }
    }
    return out;
}

// Vibrato fades in from 0.12 s over 0.25 s to 0.6% at 5.5 Hz, and the pulse width sweeps 0.3 plus
// or minus 0.12 at 0.7 Hz. Worked cutoff for 440 Hz and brightness 1: 2860 Hz at the start,
// settling near 1100 Hz. The level falls from 1 toward 0.75.
std::vector<float> leadVoice(float hz, int frames, float brightness) {
    int release = secondsToFrames(0.09f);
    int total = frames + release;
    std::vector<float> out(static_cast<size_t>(total));
    Svf filter;
    float phase = 0.0f, g = 0.0f;
    for (int i = 0; i < total; ++i) {
        float t = float(i) / kSampleRate;
        float vibratoDepth = std::min(1.0f, std::max(0.0f, (t - 0.12f) / 0.25f)) * 0.006f;
        float increment = hz * (1.0f + vibratoDepth * std::sin(2.0f * kPi * 5.5f * t)) / kSampleRate;
        float wave = pulseWave(phase, increment, 0.3f + 0.12f * std::sin(2.0f * kPi * 0.7f * t));
        phase += increment;
        if (phase >= 1.0f) phase -= 1.0f;
        if (i % kControlFrames == 0)
            g = svfCoefficient(hz * (1.5f + brightness * (1.0f + 4.0f * std::exp(-t / 0.08f))));
        float level = 0.75f + 0.25f * std::exp(-t / 0.15f);
        out[size_t(i)] = runSvf(filter, wave, g, 0.9f).low * level * holdEnvelope(i, frames, 130, release);
    }
    return out;
}

// FM with the modulator at 3.5 times hz. The index starts at 2.45 and decays toward 0.25 with time
// constant 0.3 * decay, which makes the tone purer as it fades. A 2 ms linear attack avoids a
// click, and the length is 5 * decay.
std::vector<float> bellVoice(float hz, float decay) {
    int total = secondsToFrames(decay * 5.0f);
    std::vector<float> out(static_cast<size_t>(total));
    for (int i = 0; i < total; ++i) {
        float t = float(i) / kSampleRate;
        float index = 2.2f * std::exp(-t / (decay * 0.3f)) + 0.25f;
        float modulator = std::sin(2.0f * kPi * hz * 3.5f * t) * index;
        float attack = std::min(1.0f, t / 0.002f);
        out[size_t(i)] = std::sin(2.0f * kPi * hz * t + modulator) * std::exp(-t / decay) * attack;
    }
    return out;
}

// Karplus-Strong string: a noise burst circulating in a tuned, slightly damped delay line.
std::vector<float> pluckVoice(float hz, float decay, uint32_t seed) {
    Noise noise{seed};
    int total = secondsToFrames(decay * 4.0f);
    float period = float(kSampleRate) / hz - 0.5f;  // the two-tap average adds half a sample
    // The + 2 leaves room for both taps, int(period) and int(period) + 1 frames behind the write
    // position.
    int length = int(period) + 2;
    std::vector<float> line(static_cast<size_t>(length));
    float smooth = 0.0f;
    // The burst is smoothed by a one-pole that halves the previous value, which softens the
    // attack.
    for (float& value : line) value = smooth = smooth * 0.5f + nextNoise(noise) * 0.5f;
    float damping = std::pow(0.001f, 1.0f / (decay * 4.0f * hz));  // -60 dB after decay * 4 seconds
    std::vector<float> out(static_cast<size_t>(total));
    float fraction = period - std::floor(period);
    int write = 0;
    float previous = 0.0f;
    for (int i = 0; i < total; ++i) {
        // Adding length * 2 keeps the dividend non-negative before the %. Worked: a period of
        // 99.73 gives a length of 101, with taps 99 and 100 frames back weighted 0.27 and 0.73.
        int readA = (write - int(period) + length * 2) % length;
        int readB = (readA - 1 + length) % length;
        float delayed = line[size_t(readA)] * (1.0f - fraction) + line[size_t(readB)] * fraction;
        // Each sample meets damping once per trip round the line. Averaging with the previous
        // output is a low-pass, so upper harmonics die sooner than the fundamental.
        float next = (delayed + previous) * 0.5f * damping;
        previous = delayed;
        line[size_t(write)] = next;
        write = (write + 1) % length;
        out[size_t(i)] = delayed;
    }
    return out;
}

// 1:1 FM whose index starts at 0.55 + 1.4 * velocity and decays toward 0.15 over about 0.45 s. A
// tine at 14 times hz lasts about 15 ms. Velocity scales both brightness and level. The tremolo
// moves the sides in opposite directions by 20% at 4.2 Hz, which pans the note back and forth.
StereoVoice pianoVoice(float hz, int frames, float velocity) {
    int release = secondsToFrames(0.25f);
    int total = frames + release;
    StereoVoice out{std::vector<float>(size_t(total)), std::vector<float>(size_t(total))};
    for (int i = 0; i < total; ++i) {
        float t = float(i) / kSampleRate;
        float index = (0.4f + 1.4f * velocity) * std::exp(-t / 0.45f) + 0.15f;
        float tone = std::sin(2.0f * kPi * hz * t + index * std::sin(2.0f * kPi * hz * t));
        float tine = std::sin(2.0f * kPi * hz * 14.0f * t) * 0.2f * std::exp(-t / 0.015f);
        float level = (tone + tine) * std::exp(-t / 1.6f) * holdEnvelope(i, frames, 20, release) * velocity;
        float tremolo = 0.2f * std::sin(2.0f * kPi * 4.2f * t);
        out.left[size_t(i)] = level * (1.0f + tremolo);
        out.right[size_t(i)] = level * (1.0f - tremolo);
    }
    return out;
}
