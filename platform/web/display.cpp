// The program's window in a web page: a WebGL2 context on the page's canvas (no multisampling,
// 24-bit depth, 8 bits per channel), keys from the document and the mouse on the canvas as
// WindowMessage, the title in the document's title, the canvas kept at the size it is shown at
// times the device pixel ratio, and errors shown in the page's message box. The page presents a frame when the main-loop
// callback returns, so the swap only makes the frame opaque.
#include "platform/display.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdio>
#include <deque>

#include "platform/ffgl/ffgl.h"

namespace {
constexpr const char* kCanvas = "#canvas";

struct {
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    std::deque<WindowMessage> messages;
    char error[256] = "";
} state;

// Keys the show acts on; the browser's own use of them (scrolling the page) is held back.
const int kShowKeys[] = {kKeyEscape, 32, 33, 34, 36, 37, 39, 80, 188, 190};

// Browser key codes are the classic virtual-key numbers for the keys the show knows.
EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void*) {
    const int key = int(event->keyCode);
    if (key <= 0 || key >= 256) return EM_FALSE;
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    WindowMessage message = {down ? WindowMessageKind::KeyDown : WindowMessageKind::KeyUp, key, false};
    message.repeat = down && event->repeat;
    state.messages.push_back(message);
    if (event->ctrlKey || event->altKey || event->metaKey) return EM_FALSE;
    for (int shown : kShowKeys)
        if (key == shown) return EM_TRUE;
    return EM_FALSE;
}

// The pointer in the canvas's pixels (its CSS position times the device pixel ratio).
EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void*) {
    if (type != EMSCRIPTEN_EVENT_MOUSEMOVE && event->button != 0) return EM_FALSE;
    WindowMessage message = {WindowMessageKind::MouseMove, 0, false};
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) message.kind = WindowMessageKind::MouseDown;
    if (type == EMSCRIPTEN_EVENT_MOUSEUP) message.kind = WindowMessageKind::MouseUp;
    const double ratio = emscripten_get_device_pixel_ratio();
    message.x = int(std::lround(event->targetX * ratio));
    message.y = int(std::lround(event->targetY * ratio));
    message.clicks = message.kind == WindowMessageKind::MouseDown ? 1 : 0;
    state.messages.push_back(message);
    return EM_FALSE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    state.messages.push_back({WindowMessageKind::Activate, 0, event->hidden != 0});
    return EM_FALSE;
}
}  // namespace

EM_JS(void, pageShowCursor, (int shown), {
    const canvas = document.getElementById("canvas");
    if (canvas) canvas.style.cursor = shown ? "" : "none";
});

EM_JS(void, pageSetTitle, (const char* text), { document.title = UTF8ToString(text); });
EM_JS(int, pageIsFullscreen, (), { return document.fullscreenElement ? 1 : 0; });

EM_JS(void, pageShowError, (const char* caption, const char* text), {
    if (Module.showMessage) Module.showMessage(UTF8ToString(caption), UTF8ToString(text));
});

bool displayOpen(const char* title, int, int, bool) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_TRUE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    attributes.preserveDrawingBuffer = EM_FALSE;
    state.context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (state.context <= 0) {
        std::snprintf(state.error, sizeof state.error,
                      "this browser cannot draw with WebGL2 (it is off, blocked or missing)");
        state.context = 0;
        return false;
    }
    emscripten_webgl_make_context_current(state.context);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, onKey);
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, onVisibility);
    emscripten_set_mousemove_callback(kCanvas, nullptr, EM_TRUE, onMouse);
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, onMouse);
    // Released anywhere: a drag that leaves the canvas still ends.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, onMouse);
    displaySetTitle(title);
    return true;
}

bool displayPollMessage(WindowMessage* message) {
    if (state.messages.empty()) return false;
    *message = state.messages.front();
    state.messages.pop_front();
    return true;
}

void displayPostQuit() { state.messages.push_back({WindowMessageKind::Quit, 0, false}); }

// The canvas's alpha is made opaque, so the page never shows through where blending left
// alpha below one.
void displaySwap() {
    if (!state.context) return;
    ffFlush();
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
    if (scissor) glEnable(GL_SCISSOR_TEST);
}

// The page draws once per animation frame, whose rate the browser does not tell: 60 Hz.
double displayRefreshPeriodMs() { return 1000.0 / 60; }

void displayDrawableSize(int* width, int* height) {
    *width = *height = 0;
    if (!state.context) return;
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    int wanted[2] = {int(std::lround(cssWidth * ratio)), int(std::lround(cssHeight * ratio))};
    if (wanted[0] < 1) wanted[0] = 1;
    if (wanted[1] < 1) wanted[1] = 1;
    int current[2] = {0, 0};
    emscripten_get_canvas_element_size(kCanvas, &current[0], &current[1]);
    if (current[0] != wanted[0] || current[1] != wanted[1])
        emscripten_set_canvas_element_size(kCanvas, wanted[0], wanted[1]);
    *width = wanted[0];
    *height = wanted[1];
}

void displaySetTitle(const char* text) {
    if (state.context) pageSetTitle(text);
}

void displayShowCursor(bool shown) {
    if (state.context) pageShowCursor(shown ? 1 : 0);
}

// The page goes fullscreen from its own key and click handlers: browsers grant it only inside
// the user's gesture, which a message read on the next animation frame is no longer part of.
void displaySetFullscreen(bool) {}

bool displayIsFullscreen() { return pageIsFullscreen() != 0; }

void displayPumpMessages() {}

void displayClose() {
    if (!state.context) return;
    emscripten_html5_remove_all_event_listeners();
    emscripten_webgl_destroy_context(state.context);
    state.context = 0;
    ffReset();
}

const char* displayError() { return state.error; }

void showErrorBox(const char* caption, const char* text) {
    std::fprintf(stderr, "%s: %s\n", caption, text);
    pageShowError(caption, text);
}
