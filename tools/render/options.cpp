// Parses and checks ostrel_render's command line.
#include "tools/render/options.h"

#include "shell/command_line.h"
#include "shell/show_time.h"
#include "shell/timeline.h"

// The defaults given here (60 fps, 800x600, --to 160704) match the initial values in
// RenderOptions.
const char* const kRenderUsage =
    "usage: ostrel_render [--data DIR] [--fps N] [--from MS] [--to MS] [--at MS] [--size WxH]\n"
    "                     [--png PATH] [--video FILE] [--bench] [--bench-catch-up]\n"
    "                     [--blur shader|layered] [--lattice front-faces|all-faces] [--flash-report]\n"
    "                     [--gentle] [--quiet]\n"
    "Renders the show offline on a fixed clock: frame i shows music time from + i*1000/fps.\n"
    "  --data DIR    data folder (default: data beside the program)\n"
    "  --fps N       frames per second of the fixed clock, 1..1000 (default 60)\n"
    "  --from MS     first music time (default 0); --to MS last music time (default 160704);\n"
    "                these and --at also take minutes:seconds (2:31, 1:49.3) or a scene's name\n"
    "                (its start: opening, city1, credits, city2, office, pulse, tunnel, room,\n"
    "                closing)\n"
    "  --at MS       the frame at MS, the scene stepped from its start up to MS on the fixed\n"
    "                clock first (with --png); with --bench or --video every frame is drawn\n"
    "  --size WxH    frame size in pixels (default 800x600); the 4:3 picture is centred in it\n"
    "                with black bars where the aspect differs; a video needs even sizes\n"
    "  --png PATH    a PNG file for one frame, or a folder for frame_NNNNNN.png files\n"
    "  --video FILE  encode the frames and the music to a video file with ffmpeg\n"
    "  --bench       print per-scene frame times (median, p95, max) and the overall fps\n"
    "  --bench-catch-up  time the catch-up to the last ms of every scene at --fps: steps only\n"
    "                against every frame drawn small\n"
    "  --blur PATH   zoom blur drawn by 'shader' (one pass, default) or 'layered' (reference)\n"
    "  --lattice PATH  pulse cubes drawn as 'front-faces' carrying both faces' light where that\n"
    "                gives the same pixels (default), or 'all-faces' (reference)\n"
    "  --flash-report  count the flashes of the frames (general and red-flash rule) and print\n"
    "                them per second; exit 1 if a second holds more than 3; writes no files\n"
    "  --gentle      the show drawn under the flash limits (fewer, softer full-screen flashes)\n"
    "  --quiet       no progress line\n"
    "Photosensitivity warning: the show flashes rapidly; --gentle keeps it under the flash limits.\n";

// Arguments are processed left to right, and a repeated option overwrites the earlier value. Flags
// are matched first, then the number, time and text tables. Checks that involve several options
// run only after the whole line has been read, so option order never matters to them.
bool parseRenderOptions(int argc, char** argv, RenderOptions& options, std::string& error) {
    struct NumberOption {
        const char* name;
        int64_t low, high;
    };
    // --fps is the only number option, so a match writes options.fps directly.
    const NumberOption kNumbers[] = {{"--fps", 1, 1000}};
    // Music times: ms, minutes:seconds or a scene's name (its start).
    struct TimeOption {
        const char* name;
        // The member pointer lets one loop fill from, to or at. `given` records whether the option
        // appeared, because a value equal to the default cannot show that.
        int32_t RenderOptions::*value;
        bool* given;
    };
    bool fromGiven = false, toGiven = false, atGiven = false;
    const TimeOption kTimes[] = {{"--from", &RenderOptions::from, &fromGiven},
                                 {"--to", &RenderOptions::to, &toGiven},
                                 {"--at", &RenderOptions::at, &atGiven}};
    // Options that pick one of two drawing paths: the fast one first, then the reference.
    struct PathOption {
        const char* name;
        const char* fast;
        const char* reference;
        // Set true only when the reference word is given, false for the fast word.
        bool RenderOptions::*useReference;
    };
    const PathOption kPaths[] = {{"--blur", "shader", "layered", &RenderOptions::layeredBlur},
                                 {"--lattice", "front-faces", "all-faces", &RenderOptions::allFaceLattice}};
    // --blur and --lattice are listed here so their value is read as plain text first, then
    // checked against kPaths below.
    const char* const kTexts[] = {"--data", "--png", "--video", "--blur", "--lattice"};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--bench") { options.bench = true; continue; }
        if (arg == "--bench-catch-up") { options.benchCatchUp = true; continue; }
        if (arg == "--quiet") { options.quiet = true; continue; }
        if (arg == "--flash-report") { options.flashReport = true; continue; }
        if (arg == "--gentle") { options.gentle = true; continue; }
        if (arg == "--help" || arg == "-h") { options.help = true; continue; }
        if (arg == "--size") {
            if (!takeSizeValue(argc, argv, i, options.width, options.height, error)) return false;
            continue;
        }
        // Set by any table match. An argument that matches no flag and no table is rejected.
        bool known = false;
        for (const NumberOption& number : kNumbers) {
            if (arg != number.name) continue;
            known = true;
            int64_t value = 0;
            if (!takeNumberValue(argc, argv, i, number.low, number.high, value, error)) return false;
            options.fps = int(value);
        }
        for (const TimeOption& time : kTimes) {
            if (arg != time.name) continue;
            known = true;
            // kShowEndMs is passed to the helper as the show's end for reading the time value.
            if (!takeShowTimeValue(argc, argv, i, kShowEndMs, options.*time.value, error)) return false;
            *time.given = true;
        }
        for (const char* name : kTexts) {
            if (arg != name) continue;
            known = true;
            std::string value;
            if (!takePathValue(argc, argv, i, value, error)) return false;
            if (arg == "--data") options.dataDir = value;
            if (arg == "--png") options.png = value;
            if (arg == "--video") options.video = value;
            for (const PathOption& path : kPaths) {
                if (arg != path.name) continue;
                // For example, "--blur fast" fails with "--blur takes 'shader' or 'layered', not
                // 'fast'".
                if (value != path.fast && value != path.reference) {
                    error = arg + " takes '" + path.fast + "' or '" + path.reference + "', not '" + value + "'";
                    return false;
                }
                options.*path.useReference = value == path.reference;
            }
        }
        if (!known) {
            error = "unknown argument '" + arg + "'";
            return false;
        }
    }
    // --at is detected by its value, since its default is -1, so "--at 0" counts as given.
    if (options.at >= 0 && (fromGiven || toGiven)) {
        error = "--at cannot be combined with --from or --to";
        return false;
    }
    // For example, "--from 2:00 --to 1:00" gives 120000 > 60000 and is refused.
    if (options.from > options.to) {
        error = "--from " + std::to_string(options.from) + " is after --to " + std::to_string(options.to);
        return false;
    }
    // For example, --size 801x600 with --video is refused; without --video any size passes this
    // check.
    if (!options.video.empty() && (options.width % 2 || options.height % 2)) {
        error = "--size " + std::to_string(options.width) + "x" + std::to_string(options.height) +
                ": a video needs an even width and height (its colour is stored at half size)";
        return false;
    }
    // When both --png and --video are given, the message names --png.
    if (options.flashReport && (!options.png.empty() || !options.video.empty())) {
        error = std::string("--flash-report writes no files: it cannot be combined with ") +
                (options.png.empty() ? "--video" : "--png");
        return false;
    }
    // A single frame needs somewhere to go, unless a bench run is what was asked for.
    if (options.at >= 0 && options.png.empty() && !options.bench && !options.benchCatchUp) {
        error = "--at needs --png PATH for its frame";
        return false;
    }
    return true;
}
