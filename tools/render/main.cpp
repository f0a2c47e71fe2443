// ostrel_render: the show rendered offline on a fixed clock, on the headless GL context, with
// the same start-up data and timeline as the player. Writes PNG frames, benchmarks, videos.
#include <GL/gl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/datapath.h"
#include "assets/packfiles.h"
#include "platform/offscreen.h"
#include "render/blur_shader.h"
#include "render/frame.h"
#include "render/scenedata.h"
#include "scenes/pulse.h"
#include "render/show_state.h"
#include "shell/fixed_clock.h"
#include "shell/image_pack.h"
#include "shell/startup.h"
#include "shell/timeline.h"
#include "tools/common/png_writer.h"
#include "shell/frame_table.h"
#include "tools/render/frame_queue.h"
#include "tools/render/options.h"
#include "tools/render/video.h"

namespace {
using Clock = std::chrono::steady_clock;

// readlink does not add a terminating NUL, so the returned length builds the string, and one byte
// is kept spare. For example, "/opt/ostrel/bin/ostrel_render" gives "/opt/ostrel/bin". If the link
// cannot be read, the current directory is used.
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

// Set only by the signal handler; volatile sig_atomic_t is the type a handler may safely write.
// The render loop checks it between frames, so the frame in progress is always finished.
volatile sig_atomic_t interrupted = 0;

void onInterrupt(int) { interrupted = 1; }

// The order matters. dataRoot must be set before anything loads, and the offscreen GL context must
// be open before any GL setup. The frame size must be set before frameLayout().pictureHeight is
// read to choose the loading image.
bool startShow(const RenderOptions& options, std::string& error) {
    dataRoot = options.dataDir.empty() ? programDirectory() + "/data" : options.dataDir;
    if (!isDirectory(dataRoot)) {
        error = dataRoot + ": data folder not found";
        return false;
    }
    if (!offscreenOpen(options.width, options.height)) {
        error = offscreenError();
        return false;
    }
    setFrameSize(options.width, options.height);
    setPictureViewport();
    // Pictures taller than 600 rows take the sharper images, unless a data folder was named.
    if (options.dataDir.empty()) imagePackFollowsPicture(programDirectory() + "/" + kSharpPackFolder);
    const int rows = frameLayout().pictureHeight;
    if (!buildSceneData(error) || !loadShowSettings(error) ||
        !loadPackLoadingImage(rows, error) ||
        !loadPackShowImages(options.quiet ? nullptr : "ostrel_render", error))
        return false;
    initShowParticles();
    setBlurPath(options.layeredBlur ? BlurPath::Layered : BlurPath::Shader);
    setLatticePath(options.allFaceLattice ? LatticePath::AllFaces : LatticePath::FrontFaces);
    return true;
}

// A pack alignment of 1 keeps rows tightly packed at width × 3 bytes. With the default of 4, a
// width of 802 (2406 bytes per row) would be padded to 2408, and the buffer would be too small.
// glReadPixels returns the rows bottom first.
std::vector<uint8_t> readFramePixels() {
    const FrameLayout& frame = frameLayout();
    std::vector<uint8_t> rgb(size_t(frame.width) * frame.height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

// A size the GL here cannot draw is refused before anything is started.
bool checkFrameSize(const RenderOptions& options, std::string& error) {
    // When the largest size cannot be queried, this returns true but leaves a message in `error`.
    // The caller clears that message before going on.
    int largestWidth = 0, largestHeight = 0;
    if (!offscreenLargestFrame(&largestWidth, &largestHeight)) {
        error = offscreenError();
        return true;  // opening the real frame reports the trouble with exit 1
    }
    if (options.width <= largestWidth && options.height <= largestHeight) return true;
    error = "--size " + std::to_string(options.width) + "x" + std::to_string(options.height) +
            " is larger than this OpenGL can draw (at most " + std::to_string(largestWidth) + "x" +
            std::to_string(largestHeight) + ")";
    return false;
}

// On a terminal the progress line rewrites itself twice a second; into a file or pipe it is a
// plain line every ten seconds.
void showProgress(size_t done, size_t total, Clock::time_point start) {
    // The rate counts all frames since the start. For example, 300 frames in 10 s is 30 fps, and
    // with 1200 frames in total that leaves 30 s. On a terminal, "\r" and the trailing spaces
    // overwrite whatever remains of a longer previous line.
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    double rate = seconds > 0 ? double(done) / seconds : 0;
    double left = rate > 0 ? double(total - done) / rate : 0;
    std::fprintf(stderr, "%sframe %zu/%zu  %.1f fps  %.0f s left%s", isatty(2) ? "\r" : "", done,
                 total, rate, left, isatty(2) ? "   " : "\n");
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Where the frames go: nowhere (bench), one PNG (the last frame), a folder, or a video.
enum class Output { None, LastPng, PngFolder, Video };

// Checks in priority order: --video wins over --png, and --at with --png always writes one file. A
// path that is an existing folder or ends in '/' takes numbered frames, and a one-frame range may
// go to a plain file. On failure it returns None with `error` set, so the caller must test
// `error`, not the result.
Output chooseOutput(const RenderOptions& options, size_t frames, std::string& error) {
    if (!options.video.empty()) return Output::Video;
    if (options.png.empty()) return Output::None;
    if (options.at >= 0) return Output::LastPng;
    if (isDirectory(options.png) || options.png.back() == '/') return Output::PngFolder;
    if (frames == 1) return Output::LastPng;
    error = options.png + ": not a folder, and the range holds " + std::to_string(frames) + " frames";
    return Output::None;
}

// Prints the message with the program's prefix and passes the exit status through.
int fail(const std::string& error, int status) {
    std::fprintf(stderr, "ostrel_render: %s\n", error.c_str());
    return status;
}

// Exit 2 means the request itself was refused before any work started; exit 1 means a failure
// while starting, rendering or writing; exit 130 means interrupted.
int run(const RenderOptions& options) {
    std::string error;
    if (!checkFrameSize(options, error)) return fail(error, 2);
    // checkFrameSize can leave a message while still returning true. Without this clear,
    // chooseOutput's error test below would fail every run.
    error.clear();
    if (!startShow(options, error)) return fail(error, 1);
    std::vector<int32_t> times = options.at >= 0
                                     ? fixedClockTimesAt(options.at, options.fps)
                                     : fixedClockTimes(options.from, options.to, options.fps, false);
    // The first frame's time, which the video uses to seek into the music so sound and picture
    // start together.
    const int32_t from = times.empty() ? options.from : times.front();
    Output output = chooseOutput(options, times.size(), error);
    if (!error.empty()) return fail(error, 2);
    // ffmpeg must be running before the writer thread starts, because the writer sends frames
    // straight into its pipe.
    if (output == Output::Video) {
        VideoRequest request{options.video, dataPath(kMusicPath), options.fps,      from,
                             times.size(),  options.width,          options.height};
        if (!videoOpen(request, error)) return fail(error, 1);
    }
    if (output == Output::Video || output == Output::PngFolder)
        frameQueueStart(output == Output::Video ? FrameSink::Video : FrameSink::PngFolder, options.png,
                        options.width, options.height);
    // The handlers are installed only once setup is done. An earlier Ctrl+C ends the program
    // immediately.
    signal(SIGINT, onInterrupt);
    signal(SIGTERM, onInterrupt);

    std::vector<FrameSample> samples;
    Clock::time_point start = Clock::now(), lastProgress = start;
    bool queueFailed = false;
    // The loop stops early on an interrupt or once the writer has failed; the push result is the
    // only way a writer failure reaches this thread.
    for (size_t i = 0; i < times.size() && !interrupted && !queueFailed; ++i) {
        Clock::time_point frameStart = Clock::now();
        musicTime = times[i];
        renderFrame();
        // Waits for the GL work to finish, so the bench time includes it and the pixels are
        // complete before they are read.
        glFinish();
        if (options.bench)
            samples.push_back({timelineWindow(times[i]), secondsSince(frameStart) * 1000,
                               timelineWindow(times[i]) == kPulseWindow && pulseBlurred(times[i])});
        if (output == Output::Video || output == Output::PngFolder)
            queueFailed = !frameQueuePush(i, readFramePixels());
        // Only the last frame is read back. The earlier frames are still drawn, because each one
        // advances the show's state.
        if (output == Output::LastPng && i + 1 == times.size()) {
            std::vector<uint8_t> rgb = readFramePixels();
            if (!writePngRgb(options.png, options.width, options.height, rgb.data(), true, error))
                return fail(error, 1);
        }
        auto progressEvery = std::chrono::milliseconds(isatty(2) ? 500 : 10000);
        if (!options.quiet && Clock::now() - lastProgress > progressEvery) {
            showProgress(i + 1, times.size(), start);
            lastProgress = Clock::now();
        }
    }
    // Ends the self-rewriting progress line, but only if one was actually printed on a terminal.
    if (!options.quiet && lastProgress != start && isatty(2)) std::fprintf(stderr, "\n");

    // ffmpeg is killed first so that a writer blocked writing into its pipe gets an error and
    // returns; otherwise the join inside frameQueueFinish could wait forever. videoAbort then
    // reaps ffmpeg and deletes the partial file.
    if (interrupted) {
        if (output == Output::Video) videoKill();
        frameQueueFinish(true, error);
        if (output == Output::Video) videoAbort();
        return fail("interrupted; nothing was written under " +
                        (output == Output::Video ? options.video : std::string("the final name")),
                    130);
    }
    if (output == Output::Video || output == Output::PngFolder) {
        bool ok = frameQueueFinish(false, error);
        if (output == Output::Video) {
            // When the writer failed, ffmpeg's own log is appended to the writer's message.
            if (!ok) error += ":\n" + videoAbort();
            else ok = videoFinish(error);
        }
        if (!ok) return fail(error, 1);
    }
    double elapsed = secondsSince(start);
    // The elapsed time also covers waiting for the queue and for ffmpeg to finish, not only
    // drawing.
    if (options.bench) printFrameTable(stdout, samples, elapsed);
    if (output == Output::Video && !options.quiet) {
        // Video length is frames ÷ fps, e.g. 600 frames at 60 fps give 10 s. The real-time factor
        // divides it by the elapsed time.
        double length = double(times.size()) / options.fps;
        std::fprintf(stderr, "%s: %zu frames, %.2f s of video at %d fps, made in %.1f s (%.2fx real time)\n",
                     options.video.c_str(), times.size(), length, options.fps, elapsed, length / elapsed);
    }
    offscreenClose();
    return 0;
}
}  // namespace

// A bad command line prints the error and the usage and exits 2; --help prints the usage to stdout
// and exits 0.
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
    return run(options);
}
