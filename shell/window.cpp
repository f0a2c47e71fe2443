// The window and its procedure: opening the display builds the scene data in the new context;
// messages set the key table and the activation flag, keys and the mouse go to the controls,
// and the close request stops the music and queues the quit that ends the main loop.
#include "shell/window.h"

#include "platform/music.h"
#include "render/frame.h"
#include "render/scenedata.h"
#include "shell/controls.h"
#include "shell/fullscreen_toggle.h"

uint8_t keys[256] = {};
uint8_t windowActive = 1;

bool createGLWindow(const char* title, int width, int height, int /*bits*/, bool fullscreen,
                    std::string& error, const char*& caption) {
    caption = "ERROR";
    if (!displayOpen(title, width, height, fullscreen)) {
        error = std::string("Error!\nCan't open the window\n") + displayError();
        return false;
    }
    fitFrameToWindow();
    if (buildSceneData(error)) return true;
    caption = kObjectErrorCaption;
    return false;
}

void killGLWindow() { displayClose(); }

void fitFrameToWindow() {
    int width = 0, height = 0;
    displayDrawableSize(&width, &height);
    setFrameSize(width, height);
    setPictureViewport();
}

void windowProc(const WindowMessage& message) {
    toggleFullscreenOn(message);
    switch (message.kind) {
    case WindowMessageKind::Activate:
        // Only minimising stops drawing; a window that merely loses the focus keeps drawing.
        windowActive = message.minimized ? 0 : 1;
        controlsMessage(message, controlsNowMs());
        break;
    case WindowMessageKind::Close:
        musicClose();
        displayPostQuit();
        break;
    case WindowMessageKind::KeyDown:
    case WindowMessageKind::KeyUp:
        if (message.key >= 0 && message.key < 256)
            keys[message.key] = message.kind == WindowMessageKind::KeyDown ? 1 : 0;
        controlsMessage(message, controlsNowMs());
        break;
    case WindowMessageKind::MouseMove:
    case WindowMessageKind::MouseDown:
    case WindowMessageKind::MouseUp:
        controlsMessage(message, controlsNowMs());
        break;
    case WindowMessageKind::SystemCommand:  // screen saver and monitor power-off: swallowed
    case WindowMessageKind::Quit:           // ends the main loop before it gets here
        break;
    }
}
