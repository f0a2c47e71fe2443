// settings.ini: the two per-frame tunings, set for a 60 Hz display (see README, "Settings").
// Line 1, easing divisor: the credits slides close 1/24 of their remaining distance a frame,
// a time constant of 24 frames = 0.4 s, so a slide has settled about 2 s into its 5.3 s phase.
// Line 2, particle hold modulus: frames whose music time is a multiple of 6 leave the
// particles where they are, so they move on about 50 of the 60 frames of a second.
#include "tools/makedata/pack.h"

bool writeSettings(const std::string& outDir, std::string& error) {
    return writeTextFile(outDir + "/settings.ini", "24.0\n6\n", error);
}
