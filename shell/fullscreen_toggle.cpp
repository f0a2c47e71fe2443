// The fullscreen toggle: reads the key table (for Alt) and the frame's picture (for where a
// double-click landed), and asks the display to switch. Leaves no GL state changed.
#include "shell/fullscreen_toggle.h"

#include "render/frame.h"
#include "shell/window.h"

namespace {
constexpr int kKeyReturn = 13;
constexpr int kKeyAlt = 18;
constexpr int kKeyF11 = 122;

bool isToggleKey(const WindowMessage& message) {
    if (message.kind != WindowMessageKind::KeyDown || message.repeat) return false;
    return message.key == 'F' || message.key == kKeyF11 ||
           (message.key == kKeyReturn && keys[kKeyAlt]);
}

// The pointer comes in drawable pixels from the top left; the picture's corner is its bottom
// left, as GL counts.
bool onPicture(int x, int y) {
    const FrameLayout& frame = frameLayout();
    const int fromBottom = frame.height - 1 - y;
    return x >= frame.pictureX && x < frame.pictureX + frame.pictureWidth &&
           fromBottom >= frame.pictureY && fromBottom < frame.pictureY + frame.pictureHeight;
}

bool isToggleClick(const WindowMessage& message) {
    return message.kind == WindowMessageKind::MouseDown && message.clicks == 2 &&
           onPicture(message.x, message.y);
}
}  // namespace

bool toggleFullscreenOn(const WindowMessage& message) {
    if (!isToggleKey(message) && !isToggleClick(message)) return false;
    displaySetFullscreen(!displayIsFullscreen());
    return true;
}
