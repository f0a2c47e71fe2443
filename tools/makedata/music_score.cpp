// The score of the track in A minor, as tables: chord progressions by section, the melodies, and
// the parts (layer, bars, one-bar pattern, level) that make up each section of the show.
#include "tools/makedata/music.h"

namespace {
// Main Am - F - C - G with added colour tones; the others per section.
const Chord kMainChords[] = {
    {33, {57, 60, 64, 71}}, {29, {57, 60, 65, 67}}, {36, {55, 60, 64, 67}}, {31, {55, 59, 62, 67}}};
const Chord kCreditsChords[] = {  // Fmaj7 - G - Em7 - Am7
    {29, {53, 57, 64, 69}}, {31, {55, 62, 67, 71}}, {28, {52, 59, 62, 67}}, {33, {57, 64, 67, 72}}};
const Chord kTunnelChords[] = {  // Am - Bb - Am - Gm
    {33, {57, 60, 64, 69}}, {34, {58, 62, 65, 70}}, {33, {57, 60, 64, 69}}, {31, {55, 58, 62, 67}}};
const Chord kRoomChords[] = {  // Dm9 - G13 - Cmaj9 - Am9
    {38, {53, 57, 60, 64}}, {31, {53, 57, 59, 64}}, {36, {52, 55, 59, 62}}, {33, {55, 59, 60, 64}}};
const Chord kEndChords[] = {  // F - G - F - G - Am, held
    {29, {57, 60, 65, 69}}, {31, {55, 59, 62, 67}}, {29, {57, 60, 65, 69}}, {31, {55, 59, 62, 67}},
    {33, {57, 60, 64, 69}}};

struct HarmonySpan {
    int firstBar;
    const Chord* chords;
    int count;  // the progression repeats every count bars; the last chord holds past the end
};
#define PROGRESSION(table) table, int(sizeof(table) / sizeof(table[0]))
const HarmonySpan kHarmony[] = {
    {0, PROGRESSION(kMainChords)},     {24, PROGRESSION(kCreditsChords)}, {40, PROGRESSION(kMainChords)},
    {48, PROGRESSION(kMainChords)},    {66, PROGRESSION(kMainChords)},    {82, PROGRESSION(kTunnelChords)},
    {98, PROGRESSION(kRoomChords)},    {114, PROGRESSION(kEndChords)},
};

// The city hook: eight bars over Am - F - C - G, twice.
const MelodyNote kHookNotes[] = {
    {0, 4, 69},   {4, 2, 72},   {6, 4, 76},   {10, 2, 74},  {12, 4, 72},               // Am
    {16, 6, 69},  {22, 2, 72},  {24, 4, 77},  {28, 4, 76},                             // F
    {32, 4, 67},  {36, 2, 72},  {38, 4, 76},  {42, 2, 79},  {44, 4, 76},               // C
    {48, 6, 74},  {54, 2, 71},  {56, 8, 74},                                           // G
    {64, 4, 76},  {68, 2, 81},  {70, 4, 79},  {74, 2, 76},  {76, 4, 72},               // Am
    {80, 6, 77},  {86, 2, 76},  {88, 4, 72},  {92, 4, 69},                             // F
    {96, 4, 67},  {100, 2, 72}, {102, 4, 76}, {106, 2, 74}, {108, 4, 72},              // C
    {112, 6, 71}, {118, 2, 72}, {120, 8, 74},                                          // G
};
// Long notes above the hook when the city returns.
const MelodyNote kCounterNotes[] = {
    {0, 8, 84}, {8, 8, 83}, {16, 16, 81}, {32, 8, 79}, {40, 8, 76}, {48, 8, 74}, {56, 8, 79},
};
// Bells over the credits, eight bars over Fmaj7 - G - Em7 - Am.
const MelodyNote kCreditsNotes[] = {
    {0, 6, 84},   {6, 2, 81},   {8, 8, 76},                                            // Fmaj7
    {16, 4, 74},  {20, 4, 79},  {24, 8, 83},                                           // G
    {32, 6, 83},  {38, 2, 79},  {40, 4, 76},  {44, 4, 74},                             // Em7
    {48, 12, 76}, {60, 4, 72},                                                         // Am
    {64, 4, 81},  {68, 4, 84},  {72, 8, 88},                                           // Fmaj7
    {80, 6, 86},  {86, 2, 83},  {88, 8, 79},                                           // G
    {96, 4, 76},  {100, 4, 79}, {104, 4, 83}, {108, 4, 86},                            // Em7
    {112, 16, 81},                                                                     // Am
};
// The closing line over F - G - F - G, landing on E over the final A minor.
const MelodyNote kEndNotes[] = {
    {0, 6, 77},  {6, 2, 76},  {8, 8, 72},  {16, 6, 74}, {22, 2, 71}, {24, 8, 67},
    {32, 6, 69}, {38, 2, 72}, {40, 8, 77}, {48, 6, 79}, {54, 2, 77}, {56, 8, 74}, {64, 40, 76},
};
// A dark motif for the tunnel over Am - Bb - Am - Gm, leaning on the flattened second.
const MelodyNote kTunnelNotes[] = {
    {0, 6, 69},  {6, 2, 70},  {8, 8, 69},   // Am: A Bb A
    {16, 6, 74}, {22, 2, 72}, {24, 8, 70},  // Bb: D C Bb
    {32, 6, 76}, {38, 2, 77}, {40, 8, 76},  // Am: E F E
    {48, 4, 74}, {52, 4, 70}, {56, 8, 67},  // Gm: D Bb G
};
#define MELODY(table, bars) {table, int(sizeof(table) / sizeof(table[0])), bars}
const Melody kHook = MELODY(kHookNotes, 8);
const Melody kCounter = MELODY(kCounterNotes, 4);
const Melody kCreditsMelody = MELODY(kCreditsNotes, 8);
const Melody kEndMelody = MELODY(kEndNotes, 8);
const Melody kTunnelMotif = MELODY(kTunnelNotes, 4);

// Drum patterns: digits are velocities (9 = full). Pitched patterns: r root, o octave, f fifth,
// b flat second; chord layers: digits strike the chord; arpeggios: 0-7 chord tones upwards, b the
// flat second. '.' holds the previous note, '-' silences it.
const Part kParts[] = {
    // 0 ms: a reversed cymbal resolving onto the first downbeat.
    {-1, -1, Layer::Swell, 0.55f, "..............9."},
    // Bars 0-3, title word 1: kick, sub and stab on each downbeat, long reverb, silence between.
    {0, 7, Layer::Kick, 1.0f, "9..............."},
    {0, 3, Layer::Sub, 0.55f, "r...-..........."},
    {0, 15, Layer::Stab, 1.4f, "9..............."},
    // Bars 4-7: bass on the beats, closed hats on the 8ths.
    {4, 15, Layer::Bass, 0.3f, "r..-r..-r..-r..-"},
    {4, 7, Layer::ClosedHat, 0.48f, "6.3.5.3.6.3.5.3."},
    // Bars 8-15: snare on 2 and 4, pad, arpeggio from bar 12, a riser into the city.
    {8, 15, Layer::Kick, 1.0f, "9.......6......."},
    {8, 14, Layer::Snare, 0.72f, "....8.......8..."},
    {15, 15, Layer::Snare, 0.72f, "....7...4.4.5566"},
    {8, 15, Layer::ClosedHat, 0.55f, "6.3.5.3.6.3.5.3."},
    {8, 15, Layer::Pad, 0.8f, "9..............."},
    {12, 15, Layer::Arp, 0.05f, "0.1.2.3.4.3.2.1.", 1, 12},
    {14, 15, Layer::Riser, 0.22f, "9..............."},

    // Bars 16-23, city at night: four on the floor, open hats off the beat, rolling bass, the hook.
    {16, 23, Layer::Kick, 1.0f, "9...7...7...7..."},
    {16, 23, Layer::Snare, 0.75f, "....8.......8..."},
    {16, 23, Layer::ClosedHat, 0.48f, "5..35..35..35..3"},
    {16, 23, Layer::OpenHat, 0.26f, "..7...7...7...7."},
    {16, 23, Layer::Crash, 0.3f, "9...............", 4},
    {16, 23, Layer::Bass, 0.32f, "r.r.o.r.r.r.o.r."},
    {16, 23, Layer::Pad, 0.6f, "9..............."},
    {16, 23, Layer::Arp, 0.06f, "0.1.2.3.4.3.2.1.", 1, 12},
    {16, 23, Layer::Lead, 0.13f, nullptr, 1, 0, &kHook},

    // Bars 24-39, credits: hats and a soft kick, wide pad chords, the bell melody, a swell.
    {24, 39, Layer::Kick, 0.7f, "9..............."},
    {24, 39, Layer::Sub, 0.28f, "r..............."},
    {24, 24, Layer::Crash, 0.22f, "9..............."},
    {24, 39, Layer::ClosedHat, 0.36f, "5.2.4.2.5.2.4.3."},
    {24, 39, Layer::Pad, 1.1f, "9..............."},
    {24, 39, Layer::Bell, 0.16f, nullptr, 1, 0, &kCreditsMelody},
    {38, 39, Layer::NoiseSwell, 0.75f, "9..............."},

    // Bars 40-47, the city again (a reprise of bars 16-23), with a counter-melody of bells.
    {40, 47, Layer::Bell, 0.1f, nullptr, 1, 0, &kCounter},

    // Bars 48-65, office walk: half-time drums, plucked chords, a bass ostinato, soft bells in the
    // middle; quieter from 62.
    {48, 48, Layer::Crash, 0.25f, "9..............."},
    {48, 61, Layer::Kick, 1.0f, "9.....5...5....."},
    {48, 61, Layer::Snare, 0.75f, "........8......."},
    {48, 61, Layer::ClosedHat, 0.48f, "5.2.4.2.5.2.4.2."},
    {48, 61, Layer::Bass, 0.32f, "r..r..o.r.f.o.r."},
    {48, 61, Layer::Pluck, 0.5f, "8..5..5...7..5.."},
    {48, 65, Layer::Pad, 0.35f, "9..............."},
    {52, 59, Layer::Bell, 0.07f, nullptr, 1, 0, &kCounter},
    {62, 65, Layer::Kick, 0.75f, "9..............."},
    {62, 65, Layer::ClosedHat, 0.3f, "4.2.3.2.4.2.3.2."},
    {62, 65, Layer::Bass, 0.24f, "r..............."},
    {62, 65, Layer::Pluck, 0.34f, "8..5..5...7..5.."},
    {65, 65, Layer::Swell, 0.5f, "........9......."},

    // Bars 66-81, pulse lattice: the peak. Hard kick on every beat, crash and stab on every
    // downbeat, off-beat bass, 16th arpeggio; the hook returns over the second half.
    {66, 81, Layer::HardKick, 0.75f, "9...7...7...7..."},
    {66, 81, Layer::Sub, 0.4f, "r..-............"},
    {66, 81, Layer::Snare, 0.8f, "....8.......8..."},
    {66, 81, Layer::ClosedHat, 0.48f, "5..35..35..35..3"},
    {66, 81, Layer::OpenHat, 0.3f, "..7...7...7...7."},
    {66, 81, Layer::Crash, 0.28f, "9..............."},
    {66, 81, Layer::Stab, 1.1f, "9..............."},
    {66, 81, Layer::Bass, 0.34f, "--o.--o.--o.--o."},
    {66, 81, Layer::Pad, 0.5f, "9..............."},
    {66, 81, Layer::Arp, 0.06f, "0123432101234321", 1, 12},
    {74, 81, Layer::Lead, 0.13f, nullptr, 1, 0, &kHook},

    // Bars 82-97, tunnel: dark and driving, the flattened second (in the bass, the arpeggio and a
    // motif from bar 86), a tom fill into every second downbeat (the screen inverts just before
    // it), a riser under the white fade.
    {81, 97, Layer::Tom, 0.45f, "............abcd", 2},
    {82, 96, Layer::Kick, 1.0f, "9...7...7...7...", 2},
    {83, 97, Layer::Kick, 1.0f, "9...7...7.......", 2},
    {82, 96, Layer::Snare, 0.72f, "....8.......8...", 2},
    {83, 97, Layer::Snare, 0.72f, "....8...........", 2},
    {82, 97, Layer::ClosedHat, 0.42f, "5232423252324232"},
    {82, 97, Layer::Crash, 0.25f, "9...............", 2},
    {82, 97, Layer::Stab, 0.85f, "9...............", 2},
    {82, 97, Layer::Bass, 0.32f, "r.rr.rr.b.rr.rf."},
    {82, 97, Layer::Pad, 0.4f, "9..............."},
    {82, 97, Layer::Arp, 0.06f, "0b03020b0b030204", 1, 12},
    {86, 97, Layer::Lead, 0.11f, nullptr, 1, 0, &kTunnelMotif},
    {94, 97, Layer::Riser, 0.2f, "9..............."},

    // Bars 98-113, room: broken beat, electric piano, the hook an octave up; calmer under the
    // black fade at the end.
    {98, 98, Layer::Crash, 0.22f, "9..............."},
    {98, 111, Layer::Kick, 1.0f, "9.....6...5....."},
    {98, 111, Layer::Snare, 0.7f, "....8......3.8.."},
    {98, 111, Layer::ClosedHat, 0.42f, "5.3.4.3.5.3.4.3."},
    {98, 111, Layer::OpenHat, 0.2f, "..............5."},
    {98, 113, Layer::Bass, 0.3f, "r.....r...o...f."},
    {98, 113, Layer::Piano, 0.1f, "8.....6...7...5."},
    {98, 113, Layer::Pad, 0.3f, "9..............."},
    {98, 113, Layer::Lead, 0.1f, nullptr, 1, 12, &kHook},
    {112, 113, Layer::Kick, 0.7f, "9..............."},
    {113, 113, Layer::Swell, 0.35f, "........9......."},

    // Bars 114-120, end letters: pad and melody alone, the final chord at bar 118 rings out.
    {114, 117, Layer::Kick, 0.8f, "9..............."},
    {114, 117, Layer::Sub, 0.35f, "r..............."},
    {114, 117, Layer::Pad, 1.0f, "9..............."},
    {114, 120, Layer::Lead, 0.1f, nullptr, 1, 0, &kEndMelody},
    {118, 120, Layer::Kick, 0.7f, "9...............", 3},
    {118, 120, Layer::Sub, 0.4f, "r...............", 3},
    {118, 120, Layer::Pad, 1.1f, "9...............", 3},
    {118, 120, Layer::Stab, 0.95f, "9...............", 3},
    {118, 120, Layer::Crash, 0.2f, "9...............", 3},
};

// Sections played again from earlier bars, with the parts above added on top.
const Reprise kReprises[] = {
    {40, 16, 8},  // the city returns
};
}  // namespace

const Chord& chordAtBar(int bar) {
    const HarmonySpan* span = &kHarmony[0];
    for (const HarmonySpan& candidate : kHarmony)
        if (bar >= candidate.firstBar) span = &candidate;
    int index = bar - span->firstBar;
    if (index < 0) index = 0;
    if (span == &kHarmony[sizeof(kHarmony) / sizeof(kHarmony[0]) - 1] && index >= span->count)
        return span->chords[span->count - 1];
    return span->chords[index % span->count];
}

const Part* scoreParts(int& count) {
    count = int(sizeof(kParts) / sizeof(kParts[0]));
    return kParts;
}

const Reprise* scoreReprises(int& count) {
    count = int(sizeof(kReprises) / sizeof(kReprises[0]));
    return kReprises;
}
