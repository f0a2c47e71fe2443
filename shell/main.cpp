// Program entry: reads the command line, opens the window, shows the loading image, reads the
// settings, starts the sound and decodes the music, loads the textures and the particle field,
// plays the five-second intro (or steps the show up to the asked start), then runs the show on the
// music's clock until it ends, Escape or close. A bad command line ends the program with exit
// code 2, every start-up failure shows its message box and ends it with exit code 1.
#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "assets/datapath.h"
#include "assets/filebytes.h"
#include "assets/packfiles.h"
#include "platform/display.h"
#include "platform/music.h"
#include "render/frame.h"
#include "render/gentle.h"
#include "render/overlays.h"
#include "render/scaled_picture.h"
#include "render/show_state.h"
#include "scenes/opening.h"
#include "scenes/pulse.h"
#include "shell/catch_up.h"
#include "shell/controls.h"
#include "shell/frame_table.h"
#include "shell/image_pack.h"
#include "shell/fixed_clock.h"
#include "shell/player_options.h"
#include "shell/render_scale.h"
#include "shell/show_loop.h"
#include "shell/startup.h"
#include "shell/timeline.h"
#include "shell/title.h"
#include "shell/window.h"

#ifndef OSTREL_FULLSCREEN
#define OSTREL_FULLSCREEN 0
#endif

namespace {
using Clock = std::chrono::steady_clock;
const char* const kErrorCaption = "ERROR";
constexpr std::chrono::milliseconds kMinimisedPause{5};

// The music file stays in memory for the whole run, as the player was given it.
std::vector<uint8_t> musicFile;

// Start-up failures close the window first, so a fullscreen window cannot hide the box.
int failStartup(const std::string& text, const char* caption = kErrorCaption) {
    musicClose();
    killGLWindow();
    showErrorBox(caption, text.c_str());
    return 1;
}

// The "data//..." paths are relative to the program, wherever it is started from.
void changeToProgramDirectory(const char* argv0) {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) program = std::filesystem::absolute(argv0, error);
    if (!program.has_parent_path()) return;
    std::filesystem::current_path(program.parent_path(), error);
}

void showLoadingFrame() {
    drawLoadingFrame();
    displaySwap();
}

// The loading image fades to black over 3000 ms, then 2000 ms of black. The controls are not
// armed yet, so their keys do nothing; Escape or closing the window ends the show at once
// (false).
bool playIntro() {
    const auto start = Clock::now();
    while (musicTime < kIntroMs) {
        if (showPollMessages()) return false;
        drawIntroFrame(int32_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   Clock::now() - start)
                                   .count()));
        displaySwap();
    }
    return true;
}

const char* programName() { return OSTREL_FULLSCREEN ? "ostrel_fullscreen" : "ostrel_windowed"; }

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The frame-stepped state of a show started at `from` is caught up at the display's rate: the
// frames from its window's start are stepped, not drawn, which takes milliseconds.
void catchUp(int32_t from, bool reportTime) {
    const auto start = Clock::now();
    const int fps = std::max(1, int(std::lround(1000 / displayRefreshPeriodMs())));
    catchUpTo(from, fps);
    if (reportTime)
        std::fprintf(stderr, "caught up from %d to %d ms at %d fps in %.1f ms\n",
                     fixedClockStart(from), from, fps, msSince(start));
}

// Each frame shows the music time of the middle of its time on screen: it appears about one
// refresh after the clock is read (the swap waits for the next one) and stays for one more.
int32_t frameMusicTime(int32_t audioOffsetMs) {
    const int64_t presentNs = std::llround(1.5 * displayRefreshPeriodMs() * 1e6);
    return std::max(0, musicPositionMs(presentNs) - audioOffsetMs);
}

// The render scale asked for, or full size where the driver cannot draw a scaled picture.
RenderScale startingRenderScale(const PlayerOptions& options) {
    RenderScale renderScale = options.renderScale;
    if (renderScaleNow(renderScale) < 1 || renderScale.automatic)
        if (!scaledPictureAvailable()) renderScale = RenderScale{false, 1};
    return renderScale;
}

// Draws only while the window is active (a minimised window does not spin a core); the title
// every pass. A paused picture with nothing new on it is not drawn again. Each drawn frame's
// time (the pacing wait left out) sets the render scale of the next; with `stats` it is kept,
// with the scale it was drawn at.
void runShow(const PlayerOptions& options, std::vector<FrameSample>& stats,
             std::vector<ClockSample>& clock) {
    const auto showStart = Clock::now();
    RenderScale renderScale = startingRenderScale(options);
    int scene = -1;
    for (bool done = false; !done; finishShowPass()) {
        if ((done = showPollMessages())) continue;
        if (!windowActive) {
            std::this_thread::sleep_for(kMinimisedPause);
            continue;
        }
        const auto frameStart = Clock::now();
        const int32_t t = frameMusicTime(options.audioOffsetMs);
        if (timelineWindow(t) != scene) {
            scene = timelineWindow(t);
            renderScaleSceneChanged(renderScale);
        }
        followImagePack(frameLayout().pictureHeight);
        const float scale = renderScaleNow(renderScale);
        const ShowFrame frame = drawControlledFrame(t, scale);
        if (frame == ShowFrame::Held) {
            std::this_thread::sleep_for(kMinimisedPause);
            continue;
        }
        if ((done = frame == ShowFrame::Over)) continue;
        displaySwap();
        noteFramePresented();
        const double frameMs = msSince(frameStart) - displayLastSwapWaitMs();
        renderScaleFrameDone(renderScale, frameMs, displayRefreshPeriodMs());
        if (controlsPaused()) continue;
        if (options.stats)
            clock.push_back({std::chrono::duration<double, std::milli>(frameStart - showStart).count(), t});
        if (options.stats)
            stats.push_back({scene, frameMs, scene == kPulseWindow && pulseBlurred(t), scale});
    }
}
}  // namespace

// Returns -1 to go on, else the exit code: usage and version, or a bad command line (2).
int readCommandLine(int argc, char** argv, PlayerOptions& options) {
    const bool fullscreen = OSTREL_FULLSCREEN;
    const char* name = programName();
    std::string error;
    if (parsePlayerOptions(argc, argv, fullscreen, options, error) && !options.dataDir.empty()) {
        std::error_code failed;
        if (!std::filesystem::is_directory(options.dataDir, failed))
            error = "--data " + options.dataDir + ": no such folder";
        dataRoot = std::filesystem::absolute(options.dataDir, failed).string();
    }
    if (!error.empty()) {
        std::fprintf(stderr, "%s: %s\n%s", name, error.c_str(), playerUsage(fullscreen).c_str());
        return 2;
    }
    if (options.help) std::fputs(playerUsage(fullscreen).c_str(), stdout);
    else if (options.version) std::fputs(playerVersion(fullscreen).c_str(), stdout);
    return options.help || options.version ? 0 : -1;
}

int main(int argc, char** argv) {
    PlayerOptions options;
    const int status = readCommandLine(argc, argv, options);
    if (status >= 0) return status;
    changeToProgramDirectory(argv[0]);
    std::string error;
    const char* caption = kErrorCaption;
    if (!createGLWindow("Ostrel by vantor", options.width, options.height, 32, OSTREL_FULLSCREEN,
                        error, caption))
        return failStartup(error, caption);
    updateTitle(0, 0.0f);

    glDisable(GL_LIGHTING);
    setOrtho2D();
    // The images follow the picture's size unless a data folder was named.
    if (options.dataDir.empty()) imagePackFollowsPicture(kSharpPackFolder);
    if (!loadPackLoadingImage(frameLayout().pictureHeight, error))
        return failStartup("Error!\nCan't load the images\n" + error);
    showLoadingFrame();

    // The loading image is drawn again after each step, at the window's size of the moment.
    if (!loadShowSettings(error)) return failStartup(error);  // its message names the file
    if (!options.mute && !musicInit())
        return failStartup(std::string("Error!\nCan't init sound\n") + musicError());
    showLoadingFrame();
    const std::string musicPath = dataPath(kMusicPath);
    if (!readFileBytes(musicPath, musicFile, error))
        return failStartup("Error!\nCan't find music file...\n" + error);
    showLoadingFrame();
    if (!musicOpen(musicFile.data(), musicFile.size()))
        return failStartup("Error!\nCan't play music file...\n" + musicPath + ": " + musicError());
    showLoadingFrame();
    if (!loadPackShowImages(programName(), error))
        return failStartup("Error!\nCan't load the images\n" + error);
    showLoadingFrame();
    initShowParticles();
    gentleMode = options.gentle;

    const int32_t from = std::max(options.from, 0);
    if (options.from < 0 && !playIntro()) {
        killGLWindow();
        musicClose();
        return 0;
    }
    if (options.from < 0) displaySwap();
    if (from < kOpeningFirstFlashMs) {
        RenderScale renderScale = startingRenderScale(options);
        warmUpFirstFlash(renderScaleNow(renderScale));
    }
    startShowClock();
    if (options.from >= 0) catchUp(from, options.stats);
    musicTime = from;
    restartFrameRate(from);
    musicPlay(from);

    std::vector<FrameSample> stats;
    std::vector<ClockSample> clock;
    const auto showStart = Clock::now();
    // Keys pressed behind the loading image do nothing: they are taken before the controls
    // are armed (Escape and closing the window still end the show).
    const bool endedBeforeShow = showPollMessages();
    controlsArm(true);
    if (!endedBeforeShow) runShow(options, stats, clock);
    killGLWindow();
    // The sound plays to the very end, but stops before the process frees the decoded track
    // the audio thread reads.
    musicClose();
    if (options.stats) {
        printFrameTable(stderr, stats, msSince(showStart) / 1000, displayRefreshPeriodMs());
        printClockSteadiness(stderr, clock);
        printSeekDelays(stderr, seekDelaysMs());
    }
    return 0;
}
