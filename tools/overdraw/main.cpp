// ostrel_overdraw: how many fragments the show writes per picture pixel, per scene. Each frame
// of the fixed clock is drawn inside a samples-passed query on the headless context (what
// passes the depth test is shaded, blended and written: the fill the frame pays for); the
// table gives the median and largest count per picture pixel in each timeline window.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/datapath.h"
#include "platform/offscreen.h"
#include "render/frame.h"
#include "render/scenedata.h"
#include "render/show_state.h"
#include "scenes/pulse.h"
#include "shell/command_line.h"
#include "shell/fixed_clock.h"
#include "shell/startup.h"
#include "shell/timeline.h"

namespace {
const char* const kUsage =
    "usage: ostrel_overdraw [--size WxH] [--fps N] [--data DIR]\n"
    "Prints per scene the fragments the show writes per picture pixel (median and largest),\n"
    "over the whole show on a fixed clock (default 800x600 at 10 frames a second).\n";

struct Options {
    int width = 800, height = 600;
    int64_t fps = 10;
    std::string dataDir;
};

bool parseOptions(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--size") {
            if (!takeSizeValue(argc, argv, i, options.width, options.height, error)) return false;
        } else if (arg == "--fps") {
            // The frame rate is accepted only from 1 to 1000.
            if (!takeNumberValue(argc, argv, i, 1, 1000, options.fps, error)) return false;
        } else if (arg == "--data") {
            if (!takePathValue(argc, argv, i, options.dataDir, error)) return false;
        } else {
            error = "unknown argument '" + arg + "'";
            return false;
        }
    }
    return true;
}

std::string programDirectory() {
    char path[PATH_MAX];
    // readlink does not add a terminator, so the returned length bounds the string. If it fails,
    // the current directory is used instead.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return ".";
    const std::string full(path, size_t(length));
    return full.substr(0, full.find_last_of('/'));
}

bool startShow(const Options& options, std::string& error) {
    // Without --data, the data is looked for in a data directory next to the executable.
    dataRoot = options.dataDir.empty() ? programDirectory() + "/data" : options.dataDir;
    // The steps run in a fixed order: context first, then frame size and viewport, then scene
    // data, settings and textures, then particles.
    if (!offscreenOpen(options.width, options.height)) {
        error = offscreenError();
        return false;
    }
    setFrameSize(options.width, options.height);
    setPictureViewport();
    if (!buildSceneData(error) || !loadShowSettings(error) || !loadShowTextures(error))
        return false;
    initShowParticles();
    return true;
}

// Takes a copy, so sorting leaves the caller's vector alone. For an even count the median is the
// upper middle: four values give index 2. An empty window prints no row.
void printRow(const char* name, std::vector<double> perPixel) {
    if (perPixel.empty()) return;
    std::sort(perPixel.begin(), perPixel.end());
    std::printf("%-12s %7zu %8.2f %8.2f\n", name, perPixel.size(), perPixel[perPixel.size() / 2],
                perPixel.back());
}
}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "ostrel_overdraw: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (!startShow(options, error)) {
        std::fprintf(stderr, "ostrel_overdraw: %s\n", error.c_str());
        return 1;
    }
    const FrameLayout& frame = frameLayout();
    // Counts are divided by the picture area, not the whole frame. Worked: 800 x 600 is 480000
    // pixels, so 960000 samples read 2.00.
    const double pixels = double(frame.pictureWidth) * frame.pictureHeight;
    GLuint query = 0;
    glGenQueries(1, &query);
    std::vector<double> perPixel[9], blurred;
    // Times outside every window get a negative index and are skipped. The others index the nine
    // per-window lists.
    for (int32_t t : fixedClockTimes(0, kShowEndMs, int(options.fps), false)) {
        const int window = timelineWindow(t);
        if (window < 0) continue;
        // Setting the time before rendering makes the frame drawn at t.
        musicTime = t;
        glBeginQuery(GL_SAMPLES_PASSED, query);
        renderFrame();
        glEndQuery(GL_SAMPLES_PASSED);
        GLuint64 samples = 0;
        // Asking for GL_QUERY_RESULT waits until the frame's count is available, so every frame
        // finishes before the next begins.
        glGetQueryObjectui64v(query, GL_QUERY_RESULT, &samples);
        perPixel[window].push_back(double(samples) / pixels);
        // Frames where the pulse blur is on are also kept apart. They still count in the pulse
        // row, and the blurred row prints right below it.
        if (window == kPulseWindow && pulseBlurred(t)) blurred.push_back(double(samples) / pixels);
    }
    std::printf("%dx%d, fragments per picture pixel\n%-12s %7s %8s %8s\n", options.width,
                options.height, "scene", "frames", "median", "max");
    for (int window = 0; window < 9; ++window) {
        printRow(kTimelineWindowNames[window], perPixel[window]);
        if (window == kPulseWindow) printRow("  blurred", blurred);
    }
    glDeleteQueries(1, &query);
    offscreenClose();
    return 0;
}
