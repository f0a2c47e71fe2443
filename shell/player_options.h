// Command line of the two players (ostrel_windowed, ostrel_fullscreen): read before any window
// or sound opens. No options: the window at 800x600, the intro, the show from 0 with sound.
#pragma once
#include <cstdint>
#include <string>

#include "shell/render_scale.h"

struct PlayerOptions {
    std::string dataDir;           // empty: "data" beside the program
    int width = 800, height = 600;  // --size WxH (windowed program only)
    int32_t from = -1;             // --from TIME in ms; -1: the intro, then the show from 0
    bool mute = false;             // no sound; the show runs on the steady clock
    int32_t audioOffsetMs = 0;     // the sound is heard this much later than reported
    bool stats = false;            // per-scene frame-time table on stderr at exit
    bool gentle = false;           // the show drawn under the flash limits
    RenderScale renderScale;       // --render-scale auto|S (default auto)
    bool help = false;
    bool version = false;
};

constexpr int32_t kAudioOffsetLimitMs = 2000;

// Fills `options`; on a bad command line returns false with a message naming the argument.
bool parsePlayerOptions(int argc, char** argv, bool fullscreen, PlayerOptions& options,
                        std::string& error);
std::string playerUsage(bool fullscreen);
std::string playerVersion(bool fullscreen);
