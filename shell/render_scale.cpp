// Chooses the render scale: a drawn frame's cost grows with its pixels, so the time a frame
// took at one step predicts the next step's by the ratio of their areas. Two late frames in a
// row step down far enough to land at 80 % of the period; half a second of frames that the
// step above would draw within 70 % of it steps up one. The gap between the two is the
// hysteresis that keeps a scale from flickering between neighbours.
#include "shell/render_scale.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
constexpr int kSteps = sizeof(kRenderScaleSteps) / sizeof(kRenderScaleSteps[0]);
constexpr int kLateFramesToStepDown = 2;
constexpr int kRoomyFramesToStepUp = 30;
constexpr int kSettleFrames = 2;
constexpr double kDownTarget = 0.8;  // of the period, where a step down aims to land
constexpr double kUpRoom = 0.7;      // of the period, the most the step above may be predicted

double area(int step) { return double(kRenderScaleSteps[step]) * kRenderScaleSteps[step]; }

void changeStep(RenderScale& scale, int step) {
    scale.step = step;
    scale.settle = kSettleFrames;
    scale.over = scale.roomy = 0;
}

// The largest step below the current one whose predicted time fits the target.
int stepDownFor(const RenderScale& scale, double frameMs, double periodMs) {
    int step = scale.step + 1;
    while (step + 1 < kSteps && frameMs * area(step) / area(scale.step) > kDownTarget * periodMs)
        ++step;
    return step;
}
}  // namespace

bool parseRenderScale(const char* text, RenderScale& scale) {
    if (std::strcmp(text, "auto") == 0) {
        scale = RenderScale{};
        return true;
    }
    // Plain decimals only: no sign, exponent, hex, infinity or spaces.
    if (!*text || std::strspn(text, "0123456789.") != std::strlen(text)) return false;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (*end != 0 || !(value >= kRenderScaleSteps[kSteps - 1] && value <= 1)) return false;
    scale = RenderScale{};
    scale.automatic = false;
    scale.fixed = float(value);
    return true;
}

float renderScaleNow(const RenderScale& scale) {
    return scale.automatic ? kRenderScaleSteps[scale.step] : scale.fixed;
}

void renderScaleFrameDone(RenderScale& scale, double frameMs, double periodMs) {
    if (!scale.automatic) return;
    if (scale.settle > 0) {
        scale.settle -= 1;
        return;
    }
    if (frameMs > periodMs) {
        scale.roomy = 0;
        scale.quickestLate = scale.over ? std::min(scale.quickestLate, float(frameMs)) : float(frameMs);
        if (++scale.over >= kLateFramesToStepDown && scale.step + 1 < kSteps)
            changeStep(scale, stepDownFor(scale, scale.quickestLate, periodMs));
        return;
    }
    scale.over = 0;
    const bool room = scale.step > 0 &&
                      frameMs * area(scale.step - 1) / area(scale.step) <= kUpRoom * periodMs;
    scale.roomy = room ? scale.roomy + 1 : 0;
    if (scale.roomy >= kRoomyFramesToStepUp) changeStep(scale, scale.step - 1);
}
