// Headless GL context on EGL (Mesa's surfaceless platform with a pbuffer), for tests and the
// offline renderer. Mesa lists a 10-bit-per-channel config first; blending then rounds
// differently from the window, so only an exact 8-8-8-8 config with 24-bit depth is taken.
#include "platform/offscreen.h"

#include "platform/heap_reuse.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

#include <algorithm>
#include <cstdio>

namespace {
// The process's single headless context: open fills it, offscreenClose empties it, and the error
// text survives a close so offscreenError can still report it.
struct {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
    char error[256] = "";
} state;

// Reads EGL's error code before any teardown call can change it, then closes whatever the failing
// open had made so far. It always returns false, so each step of open can simply return it.
bool fail(const char* what) {
    std::snprintf(state.error, sizeof state.error, "headless OpenGL: %s (EGL error 0x%x)", what,
                  eglGetError());
    offscreenClose();
    return false;
}

// Mesa's surfaceless platform needs no display server; the default display is used only when the
// extension entry point is missing or gives no display.
EGLDisplay openDisplay() {
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay) {
        EGLDisplay display =
            getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY) return display;
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

// eglChooseConfig treats the requested sizes as minimums, so a 10-bit config also matches the
// request; this requires each size to be exactly equal. A failed attribute query counts as a
// mismatch.
bool isExact8888(EGLConfig config) {
    const EGLint wanted[][2] = {{EGL_RED_SIZE, 8}, {EGL_GREEN_SIZE, 8}, {EGL_BLUE_SIZE, 8},
                                {EGL_ALPHA_SIZE, 8}, {EGL_DEPTH_SIZE, 24}};
    for (const auto& attribute : wanted) {
        EGLint value = 0;
        if (!eglGetConfigAttrib(state.display, config, attribute[0], &value) ||
            value != attribute[1])
            return false;
    }
    return true;
}
}  // namespace

namespace {
// Steps run in a fixed order: display, initialise, API, config, pbuffer, context, make current.
// Each one needs the previous ones, and any failure goes through fail, which undoes the earlier
// steps.
bool open(int width, int height, bool openGlEs) {
    if (width < 1 || height < 1) {
        std::snprintf(state.error, sizeof state.error, "headless OpenGL: no frame of %dx%d pixels",
                      width, height);
        return false;
    }
    keepFreedMemoryForReuse();
    state.display = openDisplay();
    if (state.display == EGL_NO_DISPLAY) return fail("no EGL display");
    if (!eglInitialize(state.display, nullptr, nullptr)) return fail("cannot initialise EGL");
    if (!eglBindAPI(openGlEs ? EGL_OPENGL_ES_API : EGL_OPENGL_API))
        return fail(openGlEs ? "OpenGL ES is not available" : "desktop OpenGL is not available");

    // The renderable bit must match the API bound just above, or no config would serve the
    // context.
    const EGLint renderable = openGlEs ? EGL_OPENGL_ES3_BIT_KHR : EGL_OPENGL_BIT;
    const EGLint request[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, renderable,
                              EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
                              EGL_ALPHA_SIZE, 8, EGL_DEPTH_SIZE, 24, EGL_NONE};
    // At most 64 matches are examined, and the first exact one in EGL's order is taken.
    EGLConfig configs[64];
    EGLint count = 0;
    if (!eglChooseConfig(state.display, request, configs, 64, &count) || count == 0)
        return fail("no RGBA8 pbuffer config");
    EGLConfig chosen = nullptr;
    for (EGLint i = 0; i < count && !chosen; ++i)
        if (isExact8888(configs[i])) chosen = configs[i];
    if (!chosen) return fail("no exact 8-8-8-8 config with 24-bit depth");

    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    state.surface = eglCreatePbufferSurface(state.display, chosen, surfaceAttributes);
    if (state.surface == EGL_NO_SURFACE) {
        char what[96];
        std::snprintf(what, sizeof what, "cannot create a %dx%d pbuffer", width, height);
        return fail(what);
    }
    // Only an ES context asks for major version 3; a desktop context is created with no
    // attributes.
    const EGLint es3[] = {EGL_CONTEXT_MAJOR_VERSION_KHR, 3, EGL_NONE};
    state.context = eglCreateContext(state.display, chosen, EGL_NO_CONTEXT, openGlEs ? es3 : nullptr);
    if (state.context == EGL_NO_CONTEXT) return fail("cannot create the context");
    if (!eglMakeCurrent(state.display, state.surface, state.surface, state.context))
        return fail("cannot make the context current");
    return true;
}
}  // namespace

bool offscreenOpen(int width, int height) { return open(width, height, false); }
bool offscreenOpenEs3(int width, int height) { return open(width, height, true); }

// Opens a 1x1 desktop context just to query limits, finding its config by id to read the pbuffer
// maxima. A pbuffer maximum of 0 leaves the viewport limit alone. Example: pbuffer 16384x16384,
// viewport 16384x16384, texture 8192 gives 16384x8192.
bool offscreenLargestFrame(int* width, int* height) {
    if (!offscreenOpen(1, 1)) return false;
    EGLConfig config = nullptr;
    EGLint id = 0, count = 0, pbufferWidth = 0, pbufferHeight = 0;
    eglQueryContext(state.display, state.context, EGL_CONFIG_ID, &id);
    const EGLint byId[] = {EGL_CONFIG_ID, id, EGL_NONE};
    eglChooseConfig(state.display, byId, &config, 1, &count);
    if (count == 1) {
        eglGetConfigAttrib(state.display, config, EGL_MAX_PBUFFER_WIDTH, &pbufferWidth);
        eglGetConfigAttrib(state.display, config, EGL_MAX_PBUFFER_HEIGHT, &pbufferHeight);
    }
    GLint viewport[2] = {0, 0}, texture = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    // The limits are already in locals, so the context can go before the result is worked out.
    offscreenClose();
    // The capture square is at most the picture's height, so a texture limit caps the height.
    *width = pbufferWidth > 0 ? std::min(pbufferWidth, viewport[0]) : viewport[0];
    *height = pbufferHeight > 0 ? std::min(pbufferHeight, viewport[1]) : viewport[1];
    *height = std::min(*height, texture);
    return *width > 0 && *height > 0;
}

// Returns at once when nothing is open. The context is released before it and its surface are
// destroyed, and the handles are reset so a later open or close starts from empty.
void offscreenClose() {
    if (state.display == EGL_NO_DISPLAY) return;
    eglMakeCurrent(state.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (state.context != EGL_NO_CONTEXT) eglDestroyContext(state.display, state.context);
    if (state.surface != EGL_NO_SURFACE) eglDestroySurface(state.display, state.surface);
    eglTerminate(state.display);
    state.display = EGL_NO_DISPLAY;
    state.surface = EGL_NO_SURFACE;
    state.context = EGL_NO_CONTEXT;
}

const char* offscreenError() { return state.error; }
