// ostrel_render: the show rendered offline on a fixed clock, on the headless GL context, with
// the same start-up data and timeline as the player. Writes PNG frames, benchmarks, videos.
#include <GL/gl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/datapath.h"
#include "platform/offscreen.h"
#include "render/scenedata.h"
#include "shell/show.h"
#include "shell/startup.h"
#include "shell/timeline.h"
#include "tools/common/png_writer.h"
#include "tools/render/bench.h"
#include "tools/render/options.h"

namespace {
using Clock = std::chrono::steady_clock;

std::string programDirectory() {
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return ".";
    std::string full(path, size_t(length));
    return full.substr(0, full.find_last_of('/'));
}

bool isDirectory(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Music times of the run: from + round(i * 1000 / fps) up to `to`, always ending on `to`.
std::vector<int32_t> frameTimes(int32_t from, int32_t to, int fps) {
    std::vector<int32_t> times;
    for (int64_t i = 0;; ++i) {
        int64_t t = from + (i * 2000 + fps) / (2 * fps);
        if (t > to) break;
        times.push_back(int32_t(t));
    }
    if (times.empty() || times.back() != to) times.push_back(to);
    return times;
}

bool startShow(const RenderOptions& options, std::string& error) {
    dataRoot = options.dataDir.empty() ? programDirectory() + "/data" : options.dataDir;
    if (!isDirectory(dataRoot)) {
        error = dataRoot + ": data folder not found";
        return false;
    }
    if (!offscreenOpen(800, 600)) {
        error = offscreenError();
        return false;
    }
    glViewport(0, 0, 800, 600);
    if (!buildSceneData(error) || !loadShowSettings(error) || !loadLoadingImage(error) ||
        !loadShowTextures(error))
        return false;
    initShowParticles();
    return true;
}

bool writeFramePng(const std::string& path, std::string& error) {
    std::vector<uint8_t> rgb(800 * 600 * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 800, 600, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return writePngRgb(path, 800, 600, rgb.data(), true, error);
}

std::string framePngPath(const std::string& folder, size_t index) {
    char name[32];
    std::snprintf(name, sizeof name, "/frame_%06zu.png", index);
    return folder + name;
}

void showProgress(size_t done, size_t total, Clock::time_point start) {
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    double rate = seconds > 0 ? double(done) / seconds : 0;
    double left = rate > 0 ? double(total - done) / rate : 0;
    std::fprintf(stderr, "\rframe %zu/%zu  %.1f fps  %.0f s left   ", done, total, rate, left);
}

int run(const RenderOptions& options) {
    std::string error;
    if (!startShow(options, error)) {
        std::fprintf(stderr, "ostrel_render: %s\n", error.c_str());
        return 1;
    }
    int32_t from = options.from, to = options.to;
    if (options.at >= 0) {
        int window = timelineWindow(options.at);
        from = window >= 0 ? timelineWindowStart(window) : options.at;
        to = options.at;
    }
    std::vector<int32_t> times = frameTimes(from, to, options.fps);
    bool pngFolder = !options.png.empty() && options.at < 0 &&
                     (isDirectory(options.png) || options.png.back() == '/');
    if (!options.png.empty() && options.at < 0 && !pngFolder && times.size() > 1) {
        std::fprintf(stderr, "ostrel_render: %s: not a folder, and the range holds %zu frames\n",
                     options.png.c_str(), times.size());
        return 2;
    }

    std::vector<BenchSample> samples;
    Clock::time_point start = Clock::now(), lastProgress = start;
    for (size_t i = 0; i < times.size(); ++i) {
        Clock::time_point frameStart = Clock::now();
        musicTime = times[i];
        renderFrame();
        glFinish();
        if (options.bench)
            samples.push_back({timelineWindow(times[i]),
                               std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count()});
        bool last = i + 1 == times.size();
        if (pngFolder && !writeFramePng(framePngPath(options.png, i), error)) break;
        if (!pngFolder && last && !options.png.empty() && !writeFramePng(options.png, error)) break;
        if (!options.quiet && Clock::now() - lastProgress > std::chrono::milliseconds(500)) {
            showProgress(i + 1, times.size(), start);
            lastProgress = Clock::now();
        }
    }
    if (!options.quiet && lastProgress != start) std::fprintf(stderr, "\n");
    if (!error.empty()) {
        std::fprintf(stderr, "ostrel_render: %s\n", error.c_str());
        return 1;
    }
    if (options.bench)
        printBenchTable(stdout, samples, std::chrono::duration<double>(Clock::now() - start).count());
    offscreenClose();
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    RenderOptions options;
    std::string error;
    if (!parseRenderOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "ostrel_render: %s\n%s", error.c_str(), kRenderUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(kRenderUsage, stdout);
        return 0;
    }
    if (!options.video.empty()) {
        std::fprintf(stderr, "ostrel_render: --video is not available yet\n");
        return 2;
    }
    return run(options);
}
