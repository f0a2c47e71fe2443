// Chooses the render scale. Three late frames close together (no more than two frames in time
// between them: a lone hitch of a busy machine is no trend) step down, far enough to land at
// 80 % of the period if the frame's cost were all in its pixels (so much too slow frames skip
// steps), never below the lowest step. Whether the step above fits is not predicted but tried:
// after half a second of frames in time the step above is drawn, and if it is late so within
// its first half second it is left again and the next trial waits twice as long (up to 8 s);
// a trial that holds makes the wait short again. A scene whose cost is not in its pixels
// (many vertices, little fill) so climbs back to the largest step that keeps the period instead
// of staying small for nothing, and the growing wait keeps a scale from flickering.
#include "shell/render_scale.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
constexpr int kSteps = sizeof(kRenderScaleSteps) / sizeof(kRenderScaleSteps[0]);
constexpr int kLateFramesToStepDown = 3;
constexpr int kInTimeFramesToForgive = 3;  // in a row, before late frames are forgotten
constexpr int kFirstUpWait = 30;     // frames in time before the step above is tried
constexpr int kLongestUpWait = 480;  // 8 s at 60 Hz
constexpr int kTrialFrames = 30;
constexpr int kSettleFrames = 2;
constexpr double kDownTarget = 0.8;  // of the period, where a step down aims to land

double area(int step) { return double(kRenderScaleSteps[step]) * kRenderScaleSteps[step]; }

void changeStep(RenderScale& scale, int step) {
    scale.step = step;
    scale.settle = kSettleFrames;
    scale.over = scale.inTime = 0;
}

// The largest step below the current one whose time, were it all fill, fits the target.
int stepDownFor(const RenderScale& scale, double frameMs, double periodMs) {
    int step = scale.step + 1;
    while (step + 1 < kSteps && frameMs * area(step) / area(scale.step) > kDownTarget * periodMs)
        ++step;
    return step;
}

void frameLate(RenderScale& scale, double frameMs, double periodMs) {
    scale.inTime = 0;
    scale.quickestLate = scale.over ? std::min(scale.quickestLate, float(frameMs)) : float(frameMs);
    if (++scale.over < kLateFramesToStepDown || scale.step + 1 >= kSteps) return;
    if (scale.trial > 0) {  // the step above did not fit: back down, and wait longer next time
        scale.trial = 0;
        scale.upWait = std::min(kLongestUpWait, std::max(kFirstUpWait, scale.upWait) * 2);
        changeStep(scale, scale.step + 1);
        return;
    }
    changeStep(scale, stepDownFor(scale, scale.quickestLate, periodMs));
}

void frameInTime(RenderScale& scale) {
    ++scale.inTime;
    if (scale.inTime >= kInTimeFramesToForgive) scale.over = 0;
    if (scale.trial > 0 && --scale.trial == 0) scale.upWait = kFirstUpWait;
    const int wait = scale.upWait > 0 ? scale.upWait : kFirstUpWait;
    if (scale.step == 0 || scale.trial > 0 || scale.inTime < wait) return;
    changeStep(scale, scale.step - 1);
    scale.trial = kTrialFrames;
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
    if (*end != 0 || !(value >= kRenderScaleLowest && value <= 1)) return false;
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
    if (frameMs > periodMs) frameLate(scale, frameMs, periodMs);
    else frameInTime(scale);
}
