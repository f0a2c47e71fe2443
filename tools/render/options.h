// Command line of ostrel_render.
#pragma once
#include <cstdint>
#include <string>

struct RenderOptions {
    std::string dataDir;   // empty: "data" beside the program
    int fps = 60;
    int width = 800, height = 600;  // --size WxH
    int32_t from = 0;
    int32_t to = 160704;
    int32_t at = -1;       // -1: no single frame asked for
    std::string png;
    std::string video;
    bool bench = false;
    bool benchCatchUp = false;  // time the catch-up to the last ms of every window instead
    bool quiet = false;
    bool help = false;
    bool layeredBlur = false;     // --blur layered: the reference path instead of the shader
    bool allFaceLattice = false;  // --lattice all-faces: every face of every pulse cube
    bool flashReport = false;     // count the frames' flashes instead of writing them
    bool gentle = false;          // the show drawn under the flash limits
};

// Fills `options`; on a bad command line returns false with a message.
bool parseRenderOptions(int argc, char** argv, RenderOptions& options, std::string& error);
extern const char* const kRenderUsage;
