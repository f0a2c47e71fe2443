// Plays the score into the buses: walks every part bar by bar, reads its pattern step by step,
// renders the voice for each struck step and mixes it at the step's frame on the grid.
#include <algorithm>
#include <cmath>

#include "tools/makedata/music.h"

namespace {
// Where each layer sits in the mix, in the order of the Layer enum.
struct LayerSound {
    Bus bus;
    float pan, reverb, delay;
};
const LayerSound kLayerSounds[] = {
    {Bus::Drums, 0.0f, 0.04f, 0.0f},   // Kick
    {Bus::Drums, 0.0f, 0.03f, 0.0f},   // HardKick
    {Bus::Drums, 0.05f, 0.3f, 0.0f},   // Snare
    {Bus::Drums, 0.25f, 0.08f, 0.0f},  // ClosedHat (alternating sides)
    {Bus::Drums, -0.3f, 0.12f, 0.0f},  // OpenHat
    {Bus::Drums, 0.0f, 0.25f, 0.0f},   // Crash
    {Bus::Drums, 0.4f, 0.25f, 0.0f},   // Tom (spread from high to low)
    {Bus::Music, 0.0f, 0.0f, 0.0f},    // Sub
    {Bus::Music, 0.0f, 0.0f, 0.0f},    // Bass
    {Bus::Music, 0.0f, 0.35f, 0.0f},   // Pad
    {Bus::Music, 0.0f, 0.7f, 0.25f},   // Stab
    {Bus::Music, -0.2f, 0.3f, 0.2f},   // Pluck
    {Bus::Music, 0.1f, 0.3f, 0.1f},    // Piano
    {Bus::Music, 0.3f, 0.2f, 0.45f},   // Arp
    {Bus::Music, -0.1f, 0.25f, 0.3f},  // Lead
    {Bus::Music, 0.2f, 0.5f, 0.35f},   // Bell
    {Bus::Drums, 0.0f, 0.4f, 0.0f},    // Swell
    {Bus::Drums, 0.0f, 0.5f, 0.2f},    // Riser
    {Bus::Drums, 0.0f, 0.6f, 0.0f},    // NoiseSwell
};

// Band-pass sweeps of the three noise layers.
struct SweepShape {
    Layer layer;
    float fromHz, toHz, q;
};
const SweepShape kSweepShapes[] = {
    {Layer::Swell, 1500.0f, 12000.0f, 0.6f},
    {Layer::Riser, 300.0f, 7000.0f, 3.0f},
    {Layer::NoiseSwell, 200.0f, 14000.0f, 0.5f},
};

// Tom pitches for the fill letters a (high) to d (low).
const float kTomHz[] = {200.0f, 150.0f, 112.0f, 84.0f};

constexpr float kKickDuck = 0.5f;
constexpr float kHardKickDrive = 3.0f;
constexpr float kStrumSeconds = 0.007f;  // plucked chords are strummed upwards
// Bass filter: resting cutoff, envelope on top of it and its decay; pad cutoff; stab, pluck and bell
// decays; lead brightness for melodies and arpeggios.
constexpr float kBassCutoffHz = 160.0f, kBassEnvelopeHz = 1500.0f, kBassDecaySeconds = 0.09f;
constexpr float kPadCutoffHz = 2600.0f;
constexpr float kStabDecaySeconds = 0.28f, kPluckDecaySeconds = 0.4f, kBellDecaySeconds = 0.9f;
constexpr float kMelodyBrightness = 1.4f, kArpBrightness = 1.0f;

// Drum hits rendered once; variants of the noisy ones avoid an identical repeat on every step.
struct DrumKit {
    std::vector<float> kick, hardKick, snare[2], closedHat[4], openHat[2], tom[4];
    StereoVoice crash[2];
};

DrumKit makeDrumKit() {
    DrumKit kit;
    kit.kick = kickVoice(1.0f, 17u);
    kit.hardKick = kickVoice(kHardKickDrive, 17u);
    for (uint32_t i = 0; i < 2; ++i) {
        kit.snare[i] = snareVoice(101u + i);
        kit.openHat[i] = hatVoice(true, 301u + i);
        kit.crash[i] = crashVoice(401u + i);
    }
    for (uint32_t i = 0; i < 4; ++i) {
        kit.closedHat[i] = hatVoice(false, 201u + i);
        kit.tom[i] = tomVoice(kTomHz[i], 501u + i);
    }
    return kit;
}

Send sendFor(const Part& part, float gain, float pan) {
    const LayerSound& sound = kLayerSounds[int(part.layer)];
    return {sound.bus, part.level * gain, pan, sound.reverb, sound.delay};
}

bool playsIn(const Part& part, int bar) {
    return bar >= part.firstBar && bar <= part.lastBar && (bar - part.firstBar) % part.every == 0;
}

// Steps a note struck at (bar, step) holds: up to the next struck or silenced step of a bar the
// part plays, or to the end of the part.
int holdSteps(const Part& part, int bar, int step) {
    for (int n = 1;; ++n) {
        int at = step + n;
        int atBar = bar + at / kStepsPerBar;
        if (atBar > part.lastBar) return n;
        if (playsIn(part, atBar) && part.pattern[at % kStepsPerBar] != '.') return n;
    }
}

int bassNote(char letter, const Chord& chord) {
    switch (letter) {
        case 'o': return chord.root + 12;
        case 'f': return chord.root + 7;
        case 'b': return chord.root + 1;
        default: return chord.root;
    }
}

int arpNote(char letter, const Chord& chord) {
    if (letter == 'b') {
        int note = chord.root + 1;
        while (note < chord.notes[0]) note += 12;
        return note;
    }
    int index = letter - '0';
    return chord.notes[index % 4] + 12 * (index / 4);
}

void playDrum(SynthBuses& buses, const DrumKit& kit, const Part& part, int64_t start, int slot, char letter) {
    float velocity = float(letter - '0') / 9.0f;
    const LayerSound& sound = kLayerSounds[int(part.layer)];
    switch (part.layer) {
        case Layer::Kick:
        case Layer::HardKick:
            mixVoice(buses, part.layer == Layer::Kick ? kit.kick : kit.hardKick, start,
                     sendFor(part, velocity, 0.0f));
            duckUnderKick(buses, start, kKickDuck * velocity * std::min(1.0f, part.level));
            break;
        case Layer::Snare: mixVoice(buses, kit.snare[slot % 2], start, sendFor(part, velocity, sound.pan)); break;
        case Layer::ClosedHat:
            mixVoice(buses, kit.closedHat[slot % 4], start,
                     sendFor(part, velocity, slot % 2 ? sound.pan : -sound.pan));
            break;
        case Layer::OpenHat: mixVoice(buses, kit.openHat[slot % 2], start, sendFor(part, velocity, sound.pan)); break;
        case Layer::Crash: mixVoice(buses, kit.crash[slot % 2], start, sendFor(part, velocity, 0.0f)); break;
        case Layer::Tom: {
            int tom = std::min(3, std::max(0, letter - 'a'));
            mixVoice(buses, kit.tom[tom], start, sendFor(part, 1.0f, sound.pan * (float(tom) / 1.5f - 1.0f)));
            break;
        }
        default: break;
    }
}

void playPitched(SynthBuses& buses, const Part& part, int bar, int step, char letter) {
    const Chord& chord = chordAtBar(bar);
    int64_t start = gridFrame(bar, step);
    int frames = int(gridFrame(bar, step + holdSteps(part, bar, step)) - start);
    float velocity = letter >= '0' && letter <= '9' ? float(letter - '0') / 9.0f : 1.0f;
    float pan = kLayerSounds[int(part.layer)].pan;
    float hz[4];
    for (int i = 0; i < 4; ++i) hz[i] = midiHz(float(chord.notes[i] + part.transpose));
    float bassHz = midiHz(float(bassNote(letter, chord) + part.transpose));
    switch (part.layer) {
        case Layer::Sub: mixVoice(buses, subVoice(bassHz, frames), start, sendFor(part, 1.0f, pan)); break;
        case Layer::Bass:
            mixVoice(buses, bassVoice(bassHz, frames, kBassCutoffHz, kBassEnvelopeHz, kBassDecaySeconds), start,
                     sendFor(part, 1.0f, pan));
            break;
        case Layer::Pad:
            mixVoice(buses, padVoice(hz, 4, frames, kPadCutoffHz), start, sendFor(part, velocity, pan));
            break;
        case Layer::Stab:
            mixVoice(buses, stabVoice(hz, 4, kStabDecaySeconds), start, sendFor(part, velocity, pan));
            break;
        case Layer::Pluck:
            for (int i = 0; i < 4; ++i)
                mixVoice(buses, pluckVoice(hz[i], kPluckDecaySeconds, uint32_t(bar * 64 + step * 4 + i) + 7u),
                         start + secondsToFrames(kStrumSeconds * float(i)),
                         sendFor(part, velocity, pan + 0.15f * float(i)));
            break;
        case Layer::Piano:
            for (int i = 0; i < 4; ++i)
                mixVoice(buses, pianoVoice(hz[i], frames, velocity), start, sendFor(part, 1.0f, pan));
            break;
        case Layer::Arp: {
            float accent = step % 4 == 0 ? 1.0f : 0.75f;
            float arpHz = midiHz(float(arpNote(letter, chord) + part.transpose));
            mixVoice(buses, leadVoice(arpHz, frames * 3 / 4, kArpBrightness), start, sendFor(part, accent, pan));
            break;
        }
        default: break;
    }
}

void playMelody(SynthBuses& buses, const Part& part, int bar) {
    int local = (bar - part.firstBar) % part.melody->bars;
    for (int i = 0; i < part.melody->count; ++i) {
        const MelodyNote& note = part.melody->notes[i];
        if (note.step / kStepsPerBar != local) continue;
        int step = note.step % kStepsPerBar;
        int64_t start = gridFrame(bar, step);
        int frames = int(gridFrame(bar, step + note.length) - start);
        float hz = midiHz(float(note.note + part.transpose));
        float pan = kLayerSounds[int(part.layer)].pan;
        if (part.layer == Layer::Bell)
            mixVoice(buses, bellVoice(hz, kBellDecaySeconds), start, sendFor(part, 1.0f, pan));
        else
            mixVoice(buses, leadVoice(hz, frames, kMelodyBrightness), start, sendFor(part, 1.0f, pan));
    }
}

// A sweep runs from the first struck step of its first bar to the downbeat after its last bar.
void playSweep(SynthBuses& buses, const Part& part) {
    int firstStep = 0;
    while (part.pattern[firstStep] == '.') ++firstStep;
    int64_t start = gridFrame(part.firstBar, firstStep);
    int frames = int(gridFrame(part.lastBar + 1, 0) - start);
    for (const SweepShape& shape : kSweepShapes) {
        if (shape.layer != part.layer) continue;
        StereoVoice sweep = sweepVoice(frames, shape.fromHz, shape.toHz, shape.q, uint32_t(part.firstBar + 1000));
        mixVoice(buses, sweep, start, sendFor(part, 1.0f, 0.0f));
    }
}

bool isSweep(Layer layer) { return layer == Layer::Swell || layer == Layer::Riser || layer == Layer::NoiseSwell; }
bool isDrum(Layer layer) { return layer <= Layer::Tom; }  // the drums come first in Layer

void playPart(SynthBuses& buses, const DrumKit& kit, const Part& part) {
    if (isSweep(part.layer)) {
        playSweep(buses, part);
        return;
    }
    for (int bar = part.firstBar; bar <= part.lastBar; ++bar) {
        if (!playsIn(part, bar)) continue;
        if (part.melody) {
            playMelody(buses, part, bar);
            continue;
        }
        for (int step = 0; step < kStepsPerBar; ++step) {
            char letter = part.pattern[step];
            if (letter == '.' || letter == '-') continue;
            if (isDrum(part.layer))
                playDrum(buses, kit, part, gridFrame(bar, step), bar * kStepsPerBar + step, letter);
            else
                playPitched(buses, part, bar, step, letter);
        }
    }
}
}  // namespace

int64_t gridFrame(int bar, int step) {
    // Exact milliseconds (a 16th is 83.3125 ms), rounded half up to frames once.
    double ms = kFirstDownbeatMs + double(kBarMs) * bar + double(kBarMs) / kStepsPerBar * step;
    return int64_t(std::floor(ms * 441.0 / 10.0 + 0.5));
}

void arrangeTrack(SynthBuses& buses) {
    DrumKit kit = makeDrumKit();
    int partCount = 0, repriseCount = 0;
    const Part* parts = scoreParts(partCount);
    const Reprise* reprises = scoreReprises(repriseCount);
    for (int p = 0; p < partCount; ++p) {
        playPart(buses, kit, parts[p]);
        for (int r = 0; r < repriseCount; ++r) {
            const Reprise& reprise = reprises[r];
            int sourceEnd = reprise.sourceBar + reprise.bars;
            bool inSource = parts[p].firstBar >= reprise.sourceBar && parts[p].lastBar < sourceEnd;
            if (!inSource) continue;
            Part again = parts[p];
            again.firstBar += reprise.firstBar - reprise.sourceBar;
            again.lastBar += reprise.firstBar - reprise.sourceBar;
            playPart(buses, kit, again);
        }
    }
}
