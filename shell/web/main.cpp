// Web page entry: opens the canvas, shows the loading image, reads the settings and textures
// from the packed data, hands the music to the browser to decode, then waits for a click
// (browsers start sound only after one). The intro and the show then run one frame per
// animation frame on the music's clock until the end or Escape, under the players' controls;
// after that the page can ask for the show again, which starts over at music time 0.
// With #t=MS (or #t=M:SS) the show starts at that music time after the click, without the
// intro.
// With ?at=MS in the address the page steps the show on a fixed 30 fps clock from the start of
// MS's window up to MS, without sound or drawing, then draws and holds the frame at MS, as the
// offline renderer does; with &gentle as well, in gentle mode.
#include <emscripten.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/datapath.h"
#include "assets/filebytes.h"
#include "assets/packfiles.h"
#include "platform/display.h"
#include "platform/music.h"
#include "platform/web/music_ready.h"
#include "render/gentle.h"
#include "render/overlays.h"
#include "render/show_state.h"
#include "shell/catch_up.h"
#include "shell/controls.h"
#include "shell/show_loop.h"
#include "shell/startup.h"
#include "shell/timeline.h"
#include "shell/title.h"
#include "shell/window.h"

namespace {
constexpr int kFixedFps = 30;

// Ended: the show was stopped by Escape or played to its end; a click or Space plays it again.
// Stopped: nothing more happens (an error, or the fixed clock's last frame held).
enum class Stage { Loading, Intro, Show, FixedClock, Ended, Stopped };

struct {
    Stage stage = Stage::Loading;
    std::vector<uint8_t> musicFile;
    std::string musicPath;
    double introStart = 0;
    int32_t fixedAt = 0;
    int32_t startAt = -1;  // #t= in the address, else -1
    bool shownPaused = false;
    double lastFrameMs = 0;    // when the last show frame was drawn (page clock)
    double framePeriodMs = 0;  // the animation frames' period, smoothed
} page;

// -1 without ?at=, -2 when its value is not a whole number of ms within the show.
EM_JS(int, pageFixedClockMs, (int lastMs), {
    const at = new URLSearchParams(location.search).get("at");
    if (at === null) return -1;
    if (!/^[0-9]{1,9}$/.test(at) || Number(at) > lastMs) return -2;
    return Number(at);
});
// The start link's music time in ms: -1 without #t=, -2 when it is no time of the show
// (MS, or M:SS with up to three decimals).
EM_JS(int, pageStartLinkMs, (int showEndMs), {
    const hash = location.hash;
    if (!hash.startsWith("#t=")) return -1;
    const text = decodeURIComponent(hash.slice(3));
    let ms = -2;
    let parts;
    if (/^[0-9]{1,6}$/.test(text)) ms = Number(text);
    else if ((parts = /^([0-9]{1,2}):([0-5][0-9]([.][0-9]{1,3})?)$/.exec(text)))
        ms = Math.round((Number(parts[1]) * 60 + Number(parts[2])) * 1000);
    return ms >= 0 && ms < showEndMs ? ms : -2;
});
EM_JS(void, pageShowPaused, (int paused), {
    document.body.dataset.state = paused ? "paused" : "playing";
});
EM_JS(int, pagePlayAgainAsked, (), {
    const asked = Module.playAgainAsked ? 1 : 0;
    Module.playAgainAsked = false;
    return asked;
});
EM_JS(int, pageStartClicked, (), { return Module.startClicked ? 1 : 0; });
// The start panel's gentle toggle (or ?gentle in a fixed-clock address), read as the show starts.
EM_JS(int, pageGentle, (), { return Module.gentle ? 1 : 0; });
EM_JS(void, pageReadyToStart, (), { if (Module.readyToStart) Module.readyToStart(); });
EM_JS(void, pageFixedClockDone, (int frames), { if (Module.fixedClockDone) Module.fixedClockDone(frames); });
EM_JS(void, pageStopped, (int atEnd), { if (Module.stopped) Module.stopped(atEnd); });
EM_JS(void, pageFirstFrame, (), {
    if (!document.body.dataset.firstFrameMs) document.body.dataset.firstFrameMs = Math.round(performance.now());
});

void stop(Stage next) {
    emscripten_cancel_main_loop();
    page.stage = next;
}

void fail(const std::string& text) {
    musicClose();
    killGLWindow();
    showErrorBox("ERROR", text.c_str());
    stop(Stage::Stopped);
}

// Keys behind the loading image and during the intro are taken before the controls are
// armed, so they do nothing there; Escape during the intro ends the show as it does later.
bool endAskedInIntro() {
    if (!showPollMessages()) return false;
    musicClose();
    page.stage = Stage::Ended;
    pageStopped(0);
    return true;
}

// The show starts at the start link's time: its state caught up unseen, the music from there.
void startAtLink() {
    startShowClock();
    catchUpTo(page.startAt, int(std::lround(1000 / displayRefreshPeriodMs())));
    musicTime = page.startAt;
    restartFrameRate(page.startAt);
    musicPlay(page.startAt);
    controlsArm(true);
    page.stage = Stage::Show;
}

// Loading: the loading image stays up until the music is decoded and the page was clicked.
void stepLoading() {
    showPollMessages();
    drawLoadingFrame();
    displaySwap();
    pageFirstFrame();
    const MusicReady ready = musicReady();
    if (ready == MusicReady::Failed)
        return fail("Error!\nCan't play music file...\n" + page.musicPath + ": " + musicError());
    if (ready == MusicReady::Decoding) return;
    pageReadyToStart();
    if (!pageStartClicked()) return;
    gentleMode = pageGentle();
    if (page.startAt >= 0) return startAtLink();
    page.introStart = emscripten_get_now();
    page.stage = Stage::Intro;
}

void stepIntro() {
    if (endAskedInIntro()) return;
    const int32_t elapsedMs = int32_t(emscripten_get_now() - page.introStart);
    // The canvas shows whatever this pass drew last: on the intro's last pass the first flash
    // is drawn unseen, the intro's frame over it.
    if (elapsedMs >= kIntroMs) warmUpFirstFlash(1);
    drawIntroFrame(elapsedMs);
    if (musicTime < kIntroMs) return;
    displaySwap();
    startShowClock();
    musicPlay();
    controlsArm(true);
    page.stage = Stage::Show;
}

// When the frame drawn now will be on screen: the browser composites an animation frame's
// drawing in a frame of its own and shows that on the display's next refresh, so the show is
// drawn for the middle of its time on screen, 2.5 frame periods ahead (the period measured
// and smoothed: on a busy machine frames come later and stay up longer). Measured end to end
// in Chromium, flash minus beat onset went from about +100 ms (drawn for the moment of
// drawing) to within about 20 ms.
int64_t presentAheadNs() {
    constexpr double kSmoothing = 0.1, kLongestPeriodMs = 100, kFirstPeriodMs = 1000.0 / 60;
    constexpr double kPeriodsAhead = 2.5;
    const double now = emscripten_get_now();
    if (page.lastFrameMs > 0) {
        const double period = std::min(now - page.lastFrameMs, kLongestPeriodMs);
        page.framePeriodMs += (period - page.framePeriodMs) * kSmoothing;
    } else {
        page.framePeriodMs = kFirstPeriodMs;
    }
    page.lastFrameMs = now;
    return int64_t(kPeriodsAhead * page.framePeriodMs * 1e6);
}

void stepShow() {
    bool drew = false;
    if (showPass(&drew, presentAheadNs())) {
        const bool atEnd = !keys[kKeyEscape];
        musicClose();
        page.stage = Stage::Ended;  // the loop keeps running, to hear the page ask again
        pageStopped(atEnd);
        return;
    }
    if (drew) displaySwap();
    if (drew) noteFramePresented();
    if (controlsPaused() != page.shownPaused) {
        page.shownPaused = controlsPaused();
        pageShowPaused(page.shownPaused);
    }
}

// Ended: the last frame stays on the canvas until the page asks to play again (its click
// handler has resumed the sound in the user's gesture); the show then starts over at music
// time 0 with its frame-stepped state as at the first start, without the intro.
void stepEnded() {
    if (!pagePlayAgainAsked()) return;
    WindowMessage stale;
    while (displayPollMessage(&stale)) {}  // the Escape that ended it, and whatever followed
    for (uint8_t& key : keys) key = 0;
    resetShowState();
    frameCount = 0;
    page.lastFrameMs = 0;
    startShowClock();
    musicPlay(0);
    controlsArm(true);
    page.shownPaused = false;
    page.stage = Stage::Show;
}

// Frame-stepped state needs every frame of the run: all but the last are only stepped.
void stepFixedClock() {
    fitFrameToWindow();
    catchUpTo(page.fixedAt, kFixedFps);
    musicTime = page.fixedAt;
    renderFrame();
    updateTitle(musicTime, 0.0f);
    displaySwap();
    stop(Stage::Stopped);
    pageFixedClockDone(int(catchUpTimes(page.fixedAt, kFixedFps).size()) + 1);
}

void step() {
    switch (page.stage) {
    case Stage::Loading: stepLoading(); break;
    case Stage::Intro: stepIntro(); break;
    case Stage::Show: stepShow(); break;
    case Stage::FixedClock: stepFixedClock(); break;
    case Stage::Ended: stepEnded(); break;
    case Stage::Stopped: break;
    }
}

bool startPlayer(std::string& error) {
    glDisable(GL_LIGHTING);
    setOrtho2D();
    if (!loadLoadingImage(error)) {
        error = "Error!\nCan't load the images\n" + error;
        return false;
    }
    drawLoadingFrame();
    displaySwap();
    if (!loadShowSettings(error)) return false;
    if (!musicInit()) {
        error = std::string("Error!\nCan't init sound\n") + musicError();
        return false;
    }
    page.musicPath = dataPath(kMusicPath);
    if (!readFileBytes(page.musicPath, page.musicFile, error)) {
        error = "Error!\nCan't find music file...\n" + error;
        return false;
    }
    musicOpen(page.musicFile.data(), page.musicFile.size());
    if (!loadShowTextures(error)) {
        error = "Error!\nCan't load the images\n" + error;
        return false;
    }
    initShowParticles();
    page.stage = Stage::Loading;
    return true;
}

// The same start-up as the offline renderer's.
bool startFixedClock(int32_t at, std::string& error) {
    if (!loadShowSettings(error) || !loadLoadingImage(error) || !loadShowTextures(error))
        return false;
    gentleMode = pageGentle();
    page.fixedAt = at;
    page.stage = Stage::FixedClock;
    return true;
}
}  // namespace

int main() {
    dataRoot = "/data";
    std::string error;
    const char* caption = "ERROR";
    if (!createGLWindow("Ostrel by vantor", 800, 600, 32, false, error, caption)) {
        killGLWindow();
        showErrorBox(caption, error.c_str());
        return 1;
    }
    updateTitle(0, 0.0f);
    const int32_t at = pageFixedClockMs(kShowEndMs - 1);
    if (at == -2) {
        fail("Error!\n?at= in the address must be a music time in ms, a whole number from 0 to " +
             std::to_string(kShowEndMs - 1));
        return 1;
    }
    page.startAt = pageStartLinkMs(kShowEndMs);
    if (page.startAt == -2) {
        fail("Error!\n#t= in the address must be a music time of the show, in ms (0 to " +
             std::to_string(kShowEndMs - 1) + ") or as m:ss");
        return 1;
    }
    if (!(at >= 0 ? startFixedClock(at, error) : startPlayer(error))) {
        fail(error);
        return 1;
    }
    emscripten_set_main_loop(step, 0, 0);
    return 0;
}
