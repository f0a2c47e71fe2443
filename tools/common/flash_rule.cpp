// Flash rule over RGB frames. Each pixel follows its luminance (and its saturated-red amount)
// from the last extreme it reached: a change of at least the step away from that extreme, back
// the other way, is a transition; moves on in the same direction only carry the extreme along,
// so a slow fade is one transition however long it runs. A frame where a quarter of the
// pixels make a transition the same way is a screen transition when it turns the screen's
// direction; two opposing ones are a flash.
#include "tools/common/flash_rule.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace {
// The state of one pixel's value: the extreme since its last transition, or, before its
// first, the lowest and highest values seen.
struct Follower {
    float extreme = 0, low = 0, high = 0;
    int8_t direction = 0;  // +1 rising, -1 falling, 0 no transition yet
    bool started = false;
};

struct WindowFrame {
    int32_t time;
    int general, red;
};

struct ScreenCount {
    int direction = 0;  // of the last screen transition counted
};

struct {
    int width = 0, height = 0;
    std::vector<Follower> luminance, redness;
    ScreenCount generalScreen, redScreen;
    std::deque<WindowFrame> window;
    float linear[256];
} flash;

// +1 or -1 when this value makes a transition, 0 otherwise. `darkLimit`: the darker state of a
// transition must lie below it.
int follow(Follower& f, float value, float step, float darkLimit) {
    if (!f.started) {
        f.started = true;
        f.low = f.high = f.extreme = value;
        return 0;
    }
    if (f.direction == 0) {
        f.low = std::min(f.low, value);
        f.high = std::max(f.high, value);
        if (value - f.low >= step && f.low < darkLimit) f.direction = +1;
        else if (f.high - value >= step && value < darkLimit) f.direction = -1;
        else return 0;
        f.extreme = value;
        return f.direction;
    }
    if (f.direction > 0) {
        if (value >= f.extreme) f.extreme = value;
        else if (f.extreme - value >= step && value < darkLimit) {
            f.direction = -1;
            f.extreme = value;
            return -1;
        }
        return 0;
    }
    if (value <= f.extreme) f.extreme = value;
    else if (value - f.extreme >= step && f.extreme < darkLimit) {
        f.direction = +1;
        f.extreme = value;
        return +1;
    }
    return 0;
}

// Screen transitions from this frame's pixel transitions: a direction counts when a quarter of
// the picture makes it and it turns the screen's last direction. Both at once (one half
// brightening as the other darkens) count as two, the turn first.
int screenTransitions(ScreenCount& screen, int rising, int falling, int pixels) {
    const int area = (pixels + kFlashAreaDivisor - 1) / kFlashAreaDivisor;
    int first = screen.direction > 0 ? -1 : +1;
    int count = 0;
    for (int direction : {first, -first}) {
        int made = direction > 0 ? rising : falling;
        if (made == 0 || made < area || direction == screen.direction) continue;
        screen.direction = direction;
        ++count;
    }
    return count;
}

// (R - G - B) * 320 of linear values where the pixel is a saturated red, else 0.
float rednessOf(float red, float green, float blue) {
    float sum = red + green + blue;
    if (sum <= 0 || red / sum < float(kRedSaturation)) return 0;
    return std::max(0.0f, (red - green - blue) * 320);
}
}  // namespace

double linearFromSrgb(uint8_t value) {
    double v = value / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

void startFlashAnalysis(int width, int height) {
    flash.width = width;
    flash.height = height;
    flash.luminance.assign(size_t(width) * height, Follower{});
    flash.redness.assign(size_t(width) * height, Follower{});
    flash.generalScreen = ScreenCount{};
    flash.redScreen = ScreenCount{};
    flash.window.clear();
    for (int i = 0; i < 256; ++i) flash.linear[i] = float(linearFromSrgb(uint8_t(i)));
}

FlashFrame analyseFlashFrame(const uint8_t* rgb, int32_t timeMs) {
    const int pixels = flash.width * flash.height;
    int rising = 0, falling = 0, redRising = 0, redFalling = 0;
    for (int i = 0; i < pixels; ++i) {
        float red = flash.linear[rgb[3 * i]], green = flash.linear[rgb[3 * i + 1]],
              blue = flash.linear[rgb[3 * i + 2]];
        float luminance = 0.2126f * red + 0.7152f * green + 0.0722f * blue;
        int turn = follow(flash.luminance[size_t(i)], luminance, float(kFlashLuminanceStep),
                          float(kFlashDarkLimit));
        rising += turn > 0;
        falling += turn < 0;
        int redTurn = follow(flash.redness[size_t(i)], rednessOf(red, green, blue),
                             float(kRedFlashStep), INFINITY);
        redRising += redTurn > 0;
        redFalling += redTurn < 0;
    }
    FlashFrame frame;
    frame.general = screenTransitions(flash.generalScreen, rising, falling, pixels);
    frame.red = screenTransitions(flash.redScreen, redRising, redFalling, pixels);
    flash.window.push_back({timeMs, frame.general, frame.red});
    while (flash.window.front().time <= timeMs - kFlashWindowMs) flash.window.pop_front();
    for (const WindowFrame& earlier : flash.window) {
        frame.windowGeneral += earlier.general;
        frame.windowRed += earlier.red;
    }
    return frame;
}
