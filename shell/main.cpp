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
#include "shell/show_loop.h"
#include "shell/startup.h"
#include "shell/timeline.h"
#include "shell/title.h"
#include "shell/window.h"

#ifndef OSTREL_FULLSCREEN
#define OSTREL_FULLSCREEN 0
#endif

namespace {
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

// The loading image fades to black over 3000 ms, then 2000 ms of black; input waits.
void playIntro() {
    const auto start = std::chrono::steady_clock::now();
    while (musicTime < kIntroMs) {
        drawIntroFrame(int32_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now() - start)
                                   .count()));
        displaySwap();
    }
}

// Draws only while the window is active; a minimised window does not spin a core.
void runShow() {
    for (;;) {
        const bool drew = windowActive;
        if (showPass()) return;
        if (drew) displaySwap();
        else std::this_thread::sleep_for(kMinimisedPause);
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
    displaySwap();
    startShowClock();
    musicPlay();

    runShow();
    killGLWindow();
    // The sound plays to the very end, but stops before the process frees the decoded track
    // the audio thread reads.
    musicClose();
    return 0;
}
