// Parses and checks the players' command line.
#include "shell/player_options.h"

#include "shell/controls.h"
#include "shell/command_line.h"
#include "shell/show_time.h"
#include "shell/timeline.h"

#ifndef OSTREL_VERSION
// The version printed by playerVersion when the build names none.
#define OSTREL_VERSION "unknown"
#endif

namespace {
// The program's name opens the usage and version lines, so each player names itself.
const char* programName(bool fullscreen) {
    return fullscreen ? "ostrel_fullscreen" : "ostrel_windowed";
}
}  // namespace

// The usage text for either player. Only the windowed player lists --size and its help line. The
// continuation lines are indented by the name's length plus 8 (the seven characters of "usage: "
// and the space after the name), so they line up under "[--help]": for "ostrel_windowed", 15 + 8 =
// 23 spaces. The --from range ends at kShowEndMs - 1, matching what parsePlayerOptions accepts.
std::string playerUsage(bool fullscreen) {
    const std::string name = programName(fullscreen);
    return "usage: " + name + " [--help] [--version]" + (fullscreen ? "" : " [--size WxH]") +
           " [--from TIME] [--mute]\n" + std::string(name.size() + 8, ' ') +
           "[--audio-offset MS] [--data DIR] [--stats] [--gentle]\n" + std::string(name.size() + 8, ' ') +
           "[--render-scale auto|S]\n"
           "Plays the show: a five-second intro, then 160.7 s of pictures clocked by the music.\n"
           "Escape ends it.\n"
           "  --help            this text\n"
           "  --version         the program's version\n" +
           (fullscreen ? "" : "  --size WxH        the window's size in pixels (default 800x600); the 4:3\n"
                              "                    picture is centred with black bars\n") +
           "  --from TIME       start at a music time, without the intro: MS (0.." +
           std::to_string(kShowEndMs - 1) + "),\n"
           "                    minutes:seconds (2:31, 1:49.3) or a scene's name (below); the\n"
           "                    scene is as if shown from its start\n"
           "  --mute            play without sound, on the computer's steady clock\n"
           "  --audio-offset MS the sound reaches you MS later (or, negative, earlier) than the\n"
           "                    sound system reports, as with some wireless headphones: the\n"
           "                    picture waits for it (-" + std::to_string(kAudioOffsetLimitMs) +
           ".." + std::to_string(kAudioOffsetLimitMs) + ", default 0)\n"
           "  --data DIR        data folder (default: data beside the program)\n"
           "  --stats           at exit, print per scene the frames drawn, the median and 95th\n"
           "                    percentile frame time, the frames slower than the display and\n"
           "                    the render scale used (median and lowest)\n"
           "  --render-scale auto|S  draw the picture at S (0.25..1) times its size and scale\n"
           "                    it up to the window; auto (the default) lowers S while frames\n"
           "                    take longer than the display's refresh and raises it again\n"
           "                    when there is room\n"
           "  --gentle          fewer, softer full-screen flashes (under 3 a second)\n"
           "Photosensitivity warning: the show flashes rapidly; --gentle keeps it under the flash limits.\n"
           "Scenes and their start times:\n" +
           sceneStartList("  ") + std::string(kControlKeysHelp);
}

// One line: the program's name, a space, OSTREL_VERSION and a newline.
std::string playerVersion(bool fullscreen) {
    return std::string(programName(fullscreen)) + " " + OSTREL_VERSION + "\n";
}

// Reads argv from index 1 and matches each argument against the flag table, the number table and
// the named options in turn. `known` records whether anything matched. The first bad argument
// returns false with `error` set and leaves `options` only partly filled. Help and version are
// only recorded here; the caller decides what to print.
bool parsePlayerOptions(int argc, char** argv, bool fullscreen, PlayerOptions& options,
                        std::string& error) {
    // Ties a switch to the bool member of PlayerOptions it sets through a pointer to member.
    // Repeating a flag just sets it true again.
    struct Flag {
        const char* name;
        bool PlayerOptions::*value;
    };
    // "-h" is the only short spelling; both it and "--help" set the same member.
    const Flag kFlags[] = {{"--help", &PlayerOptions::help},   {"-h", &PlayerOptions::help},
                           {"--version", &PlayerOptions::version}, {"--mute", &PlayerOptions::mute},
                           {"--stats", &PlayerOptions::stats}, {"--gentle", &PlayerOptions::gentle}};
    // Ties an option that takes a number to its int32_t member, with the low and high bounds
    // handed to takeNumberValue. The value is narrowed to int32_t only after that call succeeds.
    struct NumberOption {
        const char* name;
        int64_t low, high;
        int32_t PlayerOptions::*value;
    };
    const NumberOption kNumbers[] = {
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
        if (arg == "--from") {
            // The limit kShowEndMs - 1 keeps any asked start inside the show; options.from stays
            // -1 (the intro) unless --from is given.
            if (!takeShowTimeValue(argc, argv, i, kShowEndMs - 1, options.from, error)) return false;
            known = true;
        }
        if (arg == "--render-scale") {
            // A missing value gives a message without the "not '…'" part. parseRenderScale only
            // writes the scale when it succeeds, so a bad value leaves options.renderScale as it
            // was.
            if (i + 1 >= argc || !parseRenderScale(argv[i + 1], options.renderScale)) {
                error = "--render-scale needs auto or a number from 0.25 to 1" +
                        (i + 1 < argc ? std::string(", not '") + argv[i + 1] + "'" : std::string());
                return false;
            }
            // Steps past the value, so it is not read again as an argument.
            ++i;
            known = true;
        }
        if (arg == "--data") {
            if (!takePathValue(argc, argv, i, options.dataDir, error)) return false;
            known = true;
        }
        if (arg == "--size") {
            // Rejected in the fullscreen player before its value is even looked at.
            if (fullscreen) {
                error = "--size is for the windowed program; fullscreen covers the whole display";
                return false;
            }
            if (!takeSizeValue(argc, argv, i, options.width, options.height, error)) return false;
            known = true;
        }
        // Anything no table or named option matched, a stray value included, ends parsing with its
        // text quoted.
        if (!known) {
            error = "unknown argument '" + arg + "'";
            return false;
        }
    }
    return true;
}
