// The program's window on SDL2: an OpenGL 2.1 compatibility context (24-bit depth, double
// buffered), SDL events translated to WindowMessage one at a time, the title, paced buffer
// swaps and the error box. The window is resizable; fullscreen, at start or toggled, covers
// the desktop at its own resolution (no mode switch). The show draws natively at the
// drawable's size, which the caller reads every frame.
#include "platform/display.h"

#include "platform/heap_reuse.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {
using Clock = std::chrono::steady_clock;

constexpr int kFallbackRefreshHz = 60;
// Video drivers SDL falls back to when there is no display: a window there is never seen, so
// they count as no display unless asked for by name.
const char* const kInvisibleVideoDrivers[] = {"offscreen", "dummy"};

// SDL key -> classic virtual-key number; keys not listed produce no message.
struct KeyCode { SDL_Keycode sdl; int virtualKey; };
const KeyCode kKeyCodes[] = {
    {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9}, {SDLK_RETURN, 13}, {SDLK_LSHIFT, 16}, {SDLK_RSHIFT, 16},
    {SDLK_LCTRL, 17}, {SDLK_RCTRL, 17}, {SDLK_LALT, 18}, {SDLK_RALT, 18}, {SDLK_PAUSE, 19},
    {SDLK_CAPSLOCK, 20}, {SDLK_ESCAPE, kKeyEscape}, {SDLK_SPACE, 32}, {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34}, {SDLK_END, 35}, {SDLK_HOME, 36}, {SDLK_LEFT, 37}, {SDLK_UP, 38},
    {SDLK_RIGHT, 39}, {SDLK_DOWN, 40}, {SDLK_INSERT, 45}, {SDLK_DELETE, 46}, {SDLK_COMMA, 188},
    {SDLK_PERIOD, 190},
};
constexpr int kVirtualKeyF1 = 112;

struct {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoStarted = false;
    bool fullscreen = false;
    int cursorAsked = -1;          // displayShowCursor's last word: 1 shown, 0 hidden, -1 none
    bool closeDelivered = false;   // the close button and the quit event it causes give one Close
    bool quitPending = false;
    int width = 0, height = 0;     // the window's size when it opens (points)
    SDL_Rect windowed{};           // the window's place and size before it went fullscreen
    bool windowedKnown = false;    // false while it has only ever been fullscreen
    // Timer pacing where the driver refuses a swap interval.
    bool paced = false;
    Clock::duration framePeriod{};
    Clock::duration lastSwapWait{};
    Clock::time_point nextSwap{};
    char error[512] = "";
} state;

bool fail(const char* what) {
    std::snprintf(state.error, sizeof state.error, "%s: %s", what, SDL_GetError());
    displayClose();
    return false;
}

int virtualKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return kVirtualKeyF1 + (key - SDLK_F1);
    for (const KeyCode& code : kKeyCodes)
        if (code.sdl == key) return code.virtualKey;
    return -1;
}

// Swap interval 1 where the driver allows it; otherwise a timer at the display's refresh rate.
void setUpPacing() {
    SDL_DisplayMode mode;
    int refreshHz = kFallbackRefreshHz;
    if (SDL_GetWindowDisplayMode(state.window, &mode) == 0 && mode.refresh_rate > 0)
        refreshHz = mode.refresh_rate;
    state.framePeriod = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) /
                        refreshHz;
    if (SDL_GL_SetSwapInterval(1) == 0) return;
    state.paced = true;
    state.nextSwap = Clock::now();
}

// Waits for the next tick of the frame timer; a late frame restarts the ticks from now
// rather than letting the following frames catch up in a burst.
void waitForFrameTick() {
    state.nextSwap += state.framePeriod;
    const Clock::time_point now = Clock::now();
    if (now < state.nextSwap)
        std::this_thread::sleep_until(state.nextSwap);
    else
        state.nextSwap = now;
    state.lastSwapWait = Clock::now() - now;
}

bool onInvisibleDriver() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const char* driver = SDL_GetCurrentVideoDriver();
    if ((asked && *asked) || !driver) return false;
    for (const char* invisible : kInvisibleVideoDrivers)
        if (SDL_strcmp(driver, invisible) == 0) return true;
    return false;
}

// The display the environment names for SDL's drivers: Wayland's socket or X's display.
struct NamedDisplay { const char* variable; const char* value; const char* driver; };

bool namedDisplay(NamedDisplay* named) {
    for (NamedDisplay candidate : {NamedDisplay{"WAYLAND_DISPLAY", nullptr, "wayland"},
                                   NamedDisplay{"DISPLAY", nullptr, "x11"}}) {
        candidate.value = SDL_getenv(candidate.variable);
        if (candidate.value && *candidate.value) {
            *named = candidate;
            return true;
        }
    }
    return false;
}

// SDL's video started on a driver that shows something. SDL passes silently over a driver that
// cannot connect and settles on an invisible one; where a display is named, that is taken for
// a refused connection (a busy display server can refuse one now and then) and tried again a
// few times, a little later each time. What failed is kept for displayError, with SDL's own
// word on the named display's driver.
bool startVideo() {
    constexpr int kAttempts = 5;
    constexpr std::chrono::milliseconds kFirstPause{100};
    NamedDisplay named{};
    const bool displayNamed = namedDisplay(&named);
    const Clock::time_point start = Clock::now();
    for (int attempt = 1;; ++attempt) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start SDL's video");
        state.videoStarted = true;
        if (!onInvisibleDriver()) {
            if (attempt > 1)
                std::fprintf(stderr, "display: %s=%s answered on try %d of %d\n", named.variable,
                             named.value, attempt, kAttempts);
            return true;
        }
        if (!displayNamed) {
            SDL_SetError("no display (DISPLAY or WAYLAND_DISPLAY is not set)");
            return fail("cannot reach a display");
        }
        const std::string fallback = SDL_GetCurrentVideoDriver();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        state.videoStarted = false;
        if (attempt == kAttempts) {
            // Asked for by name, the driver says why it cannot start.
            const bool started = SDL_VideoInit(named.driver) == 0;
            const std::string why = started ? "it started only when asked by name" : SDL_GetError();
            if (started) SDL_VideoQuit();
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            std::snprintf(state.error, sizeof state.error,
                          "cannot reach the display %s=%s: SDL's %s video driver could not "
                          "connect to it (SDL: %s), %d tries over %.1f s; SDL fell back to its "
                          "invisible '%s' driver",
                          named.variable, named.value, named.driver, why.c_str(), kAttempts,
                          seconds, fallback.c_str());
            return false;
        }
        std::this_thread::sleep_for(kFirstPause * attempt);
    }
}

// Windowed: the asked size at the top left, resizable. Fullscreen: borderless over the whole
// first display, and flagged fullscreen for the window manager, where there is one. Both draw
// at the drawable's own pixels (on HiDPI displays more than the window's points).
bool createWindow(const char* title, bool fullscreen) {
    SDL_Rect area = {0, 0, state.width, state.height};
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!fullscreen) flags |= SDL_WINDOW_RESIZABLE;
    if (fullscreen) {
        if (SDL_GetDisplayBounds(0, &area) != 0) return false;
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
    }
    state.window = SDL_CreateWindow(title, area.x, area.y, area.w, area.h, flags);
    if (!state.window) return false;
    state.context = SDL_GL_CreateContext(state.window);
    if (!state.context) {
        SDL_DestroyWindow(state.window);
        state.window = nullptr;
        return false;
    }
    return true;
}

// The close button, Alt+F4 and an interrupt signal all ask to close; SDL follows the close
// button with a quit event for the same request, so only the first becomes a Close message.
bool closeRequest(WindowMessage* message) {
    if (state.closeDelivered) return false;
    state.closeDelivered = true;
    *message = {WindowMessageKind::Close, 0, false};
    return true;
}

bool translateWindowEvent(const SDL_WindowEvent& event, WindowMessage* message) {
    const bool minimized = SDL_GetWindowFlags(state.window) & SDL_WINDOW_MINIMIZED;
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        *message = {WindowMessageKind::Activate, 0, true};
        return true;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_EXPOSED:  // uncovered: a held picture needs drawing again
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        *message = {WindowMessageKind::Activate, 0, minimized};
        return true;
    case SDL_WINDOWEVENT_CLOSE:
        return closeRequest(message);
    default:
        return false;
    }
}

// SDL gives the pointer in window points; the show works in drawable pixels (more on HiDPI).
void pointerInDrawable(int x, int y, WindowMessage* message) {
    int points = 0, pointsHigh = 0, pixels = 0, pixelsHigh = 0;
    SDL_GetWindowSize(state.window, &points, &pointsHigh);
    SDL_GL_GetDrawableSize(state.window, &pixels, &pixelsHigh);
    message->x = points > 0 ? int(int64_t(x) * pixels / points) : x;
    message->y = pointsHigh > 0 ? int(int64_t(y) * pixelsHigh / pointsHigh) : y;
}

bool translateEvent(const SDL_Event& event, WindowMessage* message) {
    switch (event.type) {
    case SDL_WINDOWEVENT:
        return translateWindowEvent(event.window, message);
    case SDL_QUIT:
        return closeRequest(message);
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool down = event.type == SDL_KEYDOWN;
        if (down && event.key.keysym.sym == SDLK_F4 && (event.key.keysym.mod & KMOD_ALT))
            return closeRequest(message);
        const int key = virtualKey(event.key.keysym.sym);
        if (key < 0) return false;
        *message = {down ? WindowMessageKind::KeyDown : WindowMessageKind::KeyUp, key, false};
        message->repeat = event.key.repeat != 0;
        return true;
    }
    case SDL_MOUSEMOTION:
        *message = {WindowMessageKind::MouseMove, 0, false};
        pointerInDrawable(event.motion.x, event.motion.y, message);
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return false;
        *message = {event.type == SDL_MOUSEBUTTONDOWN ? WindowMessageKind::MouseDown
                                                      : WindowMessageKind::MouseUp,
                    0, false};
        pointerInDrawable(event.button.x, event.button.y, message);
        message->clicks = event.button.clicks;
        return true;
    default:
        return false;
    }
}
}  // namespace

bool displayOpen(const char* title, int width, int height, bool fullscreen) {
    state.error[0] = '\0';
    keepFreedMemoryForReuse();
    if (!startVideo()) return false;
    state.width = width;
    state.height = height;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // Fullscreen that cannot be had in any form falls back to the window, silently.
    state.fullscreen = fullscreen && createWindow(title, true);
    if (!state.fullscreen && !createWindow(title, false))
        return fail("cannot create an OpenGL 2.1 window");
    SDL_ShowCursor(state.fullscreen ? SDL_DISABLE : SDL_ENABLE);
    setUpPacing();
    return true;
}

bool displayPollMessage(WindowMessage* message) {
    if (state.quitPending) {
        state.quitPending = false;
        *message = {WindowMessageKind::Quit, 0, false};
        return true;
    }
    if (!state.window) return false;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (translateEvent(event, message)) return true;
    return false;
}

void displayPostQuit() { state.quitPending = true; }

void displaySwap() {
    if (!state.window) return;
    if (state.paced) waitForFrameTick();
    SDL_GL_SwapWindow(state.window);
}

double displayRefreshPeriodMs() {
    // Without a window the fallback rate; the division is done in the clock's ticks, not in
    // whole seconds (which gave 0).
    const Clock::duration period =
        state.framePeriod.count() > 0
            ? state.framePeriod
            : std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / kFallbackRefreshHz;
    return std::chrono::duration<double, std::milli>(period).count();
}

double displayLastSwapWaitMs() {
    return std::chrono::duration<double, std::milli>(state.lastSwapWait).count();
}

void displayDrawableSize(int* width, int* height) {
    *width = *height = 0;
    if (state.window) SDL_GL_GetDrawableSize(state.window, width, height);
}

void displaySetTitle(const char* text) {
    if (!state.window) return;
    SDL_SetWindowTitle(state.window, text);
}

void displayShowCursor(bool shown) {
    state.cursorAsked = shown ? 1 : 0;
    if (state.window) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void displaySetFullscreen(bool fullscreen) {
    if (!state.window || fullscreen == state.fullscreen) return;
    SDL_Window* window = state.window;
    if (fullscreen) {
        SDL_GetWindowPosition(window, &state.windowed.x, &state.windowed.y);
        SDL_GetWindowSize(window, &state.windowed.w, &state.windowed.h);
        state.windowedKnown = true;
        // Laid over the display by hand, borderless (all there is without a window manager),
        // then flagged the desktop's fullscreen for a window manager, where there is one.
        const int display = SDL_GetWindowDisplayIndex(window);
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds) != 0) return;
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, bounds.x, bounds.y);
        SDL_SetWindowSize(window, bounds.w, bounds.h);
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowResizable(window, SDL_TRUE);
        if (!state.windowedKnown)
            state.windowed = {int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED),
                              state.width, state.height};
        SDL_SetWindowSize(window, state.windowed.w, state.windowed.h);
        SDL_SetWindowPosition(window, state.windowed.x, state.windowed.y);
    }
    state.fullscreen = fullscreen;
    // Once the pointer was asked for (the show's controls), that holds through the switch.
    const bool cursor = state.cursorAsked >= 0 ? state.cursorAsked == 1 : !fullscreen;
    SDL_ShowCursor(cursor ? SDL_ENABLE : SDL_DISABLE);
}

bool displayIsFullscreen() { return state.fullscreen; }

void displayPumpMessages() {
    if (state.window) SDL_PumpEvents();
}

void displayClose() {
    if (state.context) {
        SDL_GL_MakeCurrent(state.window, nullptr);
        SDL_GL_DeleteContext(state.context);
        state.context = nullptr;
    }
    if (state.window) {
        SDL_DestroyWindow(state.window);
        state.window = nullptr;
    }
    if (state.videoStarted) {
        SDL_ShowCursor(SDL_ENABLE);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        state.videoStarted = false;
    }
    state.fullscreen = false;
    state.windowedKnown = false;
    state.paced = false;
}

const char* displayError() { return state.error; }

void showErrorBox(const char* caption, const char* text) {
    std::fprintf(stderr, "%s: %s\n", caption, text);
    std::fflush(stderr);
    // Fails at once (and harmlessly) where there is no display to show it on.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, nullptr);
}
