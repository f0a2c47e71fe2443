// Program entry: opens the window, shows the loading image, reads the settings, starts the
// sound and decodes the music, loads the textures and the particle field, plays the
// five-second intro, then runs the show on the music's clock until it ends, Escape or close.
// Every start-up failure shows its message box and ends the program with exit code 1.
#include <GL/gl.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "assets/datapath.h"
#include "assets/filebytes.h"
#include "assets/packfiles.h"
#include "platform/display.h"
#include "platform/music.h"
#include "render/overlays.h"
#include "render/show_state.h"
#include "shell/startup.h"
#include "shell/timeline.h"
#include "shell/title.h"
#include "shell/window.h"

#ifndef OSTREL_FULLSCREEN
#define OSTREL_FULLSCREEN 0
#endif

namespace {
const char* const kErrorCaption = "ERROR";
constexpr int32_t kIntroMs = 5000;
constexpr float kIntroFadePerMs = 0.00033333333f;  // black reaches full cover after 3000 ms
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
    fitFrameToWindow();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    drawLoadingImage();
    displaySwap();
}

// The loading image fades to black over 3000 ms, then 2000 ms of black; input waits.
void playIntro() {
    const auto start = std::chrono::steady_clock::now();
    while (musicTime < kIntroMs) {
        fitFrameToWindow();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        setPerspective(90);
        drawLoadingImage();
        musicTime = static_cast<int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                             std::chrono::steady_clock::now() - start)
                                             .count());
        fadeScreen(0, 0, 0, musicTime * kIntroFadePerMs, 90);
        displaySwap();
    }
}

// One queued message per pass; draws only while the window is active; the title every pass.
void runShow() {
    bool done = false;
    while (!done) {
        WindowMessage message;
        if (displayPollMessage(&message)) {
            if (message.kind == WindowMessageKind::Quit)
                done = true;
            else
                windowProc(message);
        }
        if (windowActive) {
            if (keys[kKeyEscape]) {
                done = true;
            } else {
                musicTime = musicPositionMs();
                fitFrameToWindow();
                if (renderFrame() == 0) done = true;
                displaySwap();
            }
        } else {
            std::this_thread::sleep_for(kMinimisedPause);  // nothing to draw: do not spin a core
        }
        frameCount += 1;
        // While the music has not moved yet the quotient has no value: the title shows 0.
        framesPerSecond = musicTime != 0 ? float(frameCount) / musicTime * 1000 : 0.0f;
        updateTitle(musicTime, framesPerSecond);
    }
}
}  // namespace

int main(int, char** argv) {
    changeToProgramDirectory(argv[0]);
    std::string error;
    const char* caption = kErrorCaption;
    if (!createGLWindow("Ostrel by vantor", 800, 600, 32, OSTREL_FULLSCREEN, error, caption))
        return failStartup(error, caption);
    updateTitle(0, 0.0f);

    glDisable(GL_LIGHTING);
    setOrtho2D();
    if (!loadLoadingImage(error)) return failStartup("Error!\nCan't load the images\n" + error);
    showLoadingFrame();

    if (!loadShowSettings(error)) return failStartup(error);  // its message names the file
    if (!musicInit()) return failStartup(std::string("Error!\nCan't init sound\n") + musicError());
    const std::string musicPath = dataPath(kMusicPath);
    if (!readFileBytes(musicPath, musicFile, error))
        return failStartup("Error!\nCan't find music file...\n" + error);
    if (!musicOpen(musicFile.data(), musicFile.size()))
        return failStartup("Error!\nCan't play music file...\n" + musicPath + ": " + musicError());
    if (!loadShowTextures(error)) return failStartup("Error!\nCan't load the images\n" + error);
    initShowParticles();

    playIntro();
    glEnable(GL_LIGHTING);
    displaySwap();
    setPerspective(90);
    musicTime = 0;
    musicPlay();

    runShow();
    killGLWindow();
    // The sound plays to the very end, but stops before the process frees the decoded track
    // the audio thread reads.
    musicClose();
    return 0;
}
