// Parses and checks the players' command line.
#include "shell/player_options.h"

#include "shell/controls.h"
#include "shell/command_line.h"
#include "shell/timeline.h"

#ifndef OSTREL_VERSION
#define OSTREL_VERSION "unknown"
#endif

namespace {
const char* programName(bool fullscreen) {
    return fullscreen ? "ostrel_fullscreen" : "ostrel_windowed";
}
}  // namespace

std::string playerUsage(bool fullscreen) {
    const std::string name = programName(fullscreen);
    return "usage: " + name + " [--help] [--version]" + (fullscreen ? "" : " [--size WxH]") +
           " [--from MS] [--mute]\n" + std::string(name.size() + 8, ' ') +
           "[--audio-offset MS] [--data DIR] [--stats]\n"
           "Plays the show: a five-second intro, then 160.7 s of pictures clocked by the music.\n"
           "Escape ends it.\n"
           "  --help            this text\n"
           "  --version         the program's version\n" +
           (fullscreen ? "" : "  --size WxH        the window's size in pixels (default 800x600); the 4:3\n"
                              "                    picture is centred with black bars\n") +
           "  --from MS         start at music time MS (0.." + std::to_string(kShowEndMs - 1) +
           "), without the intro; the\n"
           "                    scene is first played up to MS unseen, as if shown from its start\n"
           "  --mute            play without sound, on the computer's steady clock\n"
           "  --audio-offset MS the sound reaches you MS later (or, negative, earlier) than the\n"
           "                    sound system reports, as with some wireless headphones: the\n"
           "                    picture waits for it (-" + std::to_string(kAudioOffsetLimitMs) +
           ".." + std::to_string(kAudioOffsetLimitMs) + ", default 0)\n"
           "  --data DIR        data folder (default: data beside the program)\n"
           "  --stats           at exit, print per scene the frames drawn, the median and 95th\n"
           "                    percentile frame time and the frames slower than the display\n" +
           std::string(kControlKeysHelp);
}

std::string playerVersion(bool fullscreen) {
    return std::string(programName(fullscreen)) + " " + OSTREL_VERSION + "\n";
}

bool parsePlayerOptions(int argc, char** argv, bool fullscreen, PlayerOptions& options,
                        std::string& error) {
    struct Flag {
        const char* name;
        bool PlayerOptions::*value;
    };
    const Flag kFlags[] = {{"--help", &PlayerOptions::help},   {"-h", &PlayerOptions::help},
                           {"--version", &PlayerOptions::version}, {"--mute", &PlayerOptions::mute},
                           {"--stats", &PlayerOptions::stats}};
    struct NumberOption {
        const char* name;
        int64_t low, high;
        int32_t PlayerOptions::*value;
    };
    const NumberOption kNumbers[] = {
        {"--from", 0, kShowEndMs - 1, &PlayerOptions::from},
        {"--audio-offset", -kAudioOffsetLimitMs, kAudioOffsetLimitMs, &PlayerOptions::audioOffsetMs}};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        bool known = false;
        for (const Flag& flag : kFlags) {
            if (arg != flag.name) continue;
            options.*flag.value = true;
            known = true;
        }
        for (const NumberOption& number : kNumbers) {
            if (arg != number.name) continue;
            int64_t value = 0;
            if (!takeNumberValue(argc, argv, i, number.low, number.high, value, error)) return false;
            options.*number.value = int32_t(value);
            known = true;
        }
        if (arg == "--data") {
            if (!takePathValue(argc, argv, i, options.dataDir, error)) return false;
            known = true;
        }
        if (arg == "--size") {
            if (fullscreen) {
                error = "--size is for the windowed program; fullscreen covers the whole display";
                return false;
            }
            if (!takeSizeValue(argc, argv, i, options.width, options.height, error)) return false;
            known = true;
        }
        if (!known) {
            error = "unknown argument '" + arg + "'";
            return false;
        }
    }
    return true;
}
