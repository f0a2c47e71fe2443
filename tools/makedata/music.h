// The show's track: its time grid (bars of 1333 ms, the first downbeat at 165 ms), the score as
// tables (harmony, melodies, parts), the arrangement that plays the score into the synthesiser's
// buses, and the MP3 encoder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/makedata/synth.h"

constexpr int kBarMs = 1333;
constexpr int kFirstDownbeatMs = 165;
constexpr int kStepsPerBar = 16;

// Frame of a 16th step of a bar, rounded from exact milliseconds (never accumulated).
int64_t gridFrame(int bar, int step);

struct Chord {
    int root;      // bass note (MIDI)
    int notes[4];  // voicing for pads and chords (MIDI)
};
struct MelodyNote {
    int step, length, note;  // step counted in 16ths from the melody's first bar
};
struct Melody {
    const MelodyNote* notes;
    int count, bars;
};

// What a part plays; the pattern letters are listed above the parts in music_score.cpp.
enum class Layer {
    Kick, HardKick, Snare, ClosedHat, OpenHat, Crash, Tom,
    Sub, Bass, Pad, Stab, Pluck, Piano, Arp,
    Lead, Bell,
    Swell, Riser, NoiseSwell,
};

// One line of the arrangement: a layer playing a one-bar pattern (or a melody) over a range of bars.
struct Part {
    int firstBar, lastBar;
    Layer layer;
    float level;
    const char* pattern;           // 16 characters, one per step
    int every = 1;                 // plays on firstBar, firstBar + every, ...
    int transpose = 0;             // semitones, for pitched layers
    const Melody* melody = nullptr;
};

// Bars [firstBar, firstBar + bars) replay every part that lies within [sourceBar, sourceBar + bars).
struct Reprise {
    int firstBar, sourceBar, bars;
};

const Chord& chordAtBar(int bar);
const Part* scoreParts(int& count);
const Reprise* scoreReprises(int& count);

void arrangeTrack(SynthBuses& buses);
bool encodeMp3(const std::vector<float>& left, const std::vector<float>& right, std::vector<uint8_t>& mp3,
               std::string& error);
