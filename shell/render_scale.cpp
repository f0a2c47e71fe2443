// Chooses the render scale. It steps down on three late frames close together (no more than
// two frames in time between them), or on lateness that gathers more slowly: 6 of the last 64
// frames late (then the next trial of this step waits twice as long). A step down goes far
// enough to land at 80 % of the period if the frame's cost were all in its pixels (so much too
// slow frames skip steps), never below the lowest step. A lone late frame is no trend: a busy
// machine has them at any scale.
// Whether the step above fits is not predicted but tried: after half a second of frames in time
// (lone late frames, up to 3 of the last 64, do not break it) the step above is drawn, and if 3 of its first 30 frames
// are late it is left again and the next trial waits twice as long (up to 8 s); a trial that
// holds, or a new scene, makes the wait short again. A scene whose cost is not in its pixels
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
constexpr int kRecentLateToStepDown = 6;   // of the last 64 frames
constexpr int kRecentLateToWait = 4;       // of the last 64: lateness gathers, no trial yet
constexpr int kFirstUpWait = 30;     // frames in time before the step above is tried
constexpr int kLongestUpWait = 480;  // 8 s at 60 Hz
constexpr int kTrialFrames = 30;
constexpr int kTrialLateToFail = 3;
constexpr int kSettleFrames = 2;
constexpr double kDownTarget = 0.8;  // of the period, where a step down aims to land

double area(int step) { return double(kRenderScaleSteps[step]) * kRenderScaleSteps[step]; }

// The late frames close together up to the newest frame: counted back until
// kInTimeFramesToForgive frames in a row were in time.
int closeLateFrames(uint64_t recent) {
    int late = 0;
    for (int inTime = 0; recent != 0 && inTime < kInTimeFramesToForgive; recent >>= 1) {
        if (recent & 1) {
            ++late;
            inTime = 0;
        } else {
            ++inTime;
        }
    }
    return late;
}

void changeStep(RenderScale& scale, int step) {
    scale.step = step;
    scale.settle = kSettleFrames;
    scale.inTime = 0;
    scale.recent = 0;
}

void waitLongerForTrials(RenderScale& scale) {
    scale.upWait = std::min(kLongestUpWait, std::max(kFirstUpWait, scale.upWait) * 2);
}

// The largest step below the current one whose time, were it all fill, fits the target.
int stepDownFor(const RenderScale& scale, double frameMs, double periodMs) {
    int step = scale.step + 1;
    while (step + 1 < kSteps && frameMs * area(step) / area(scale.step) > kDownTarget * periodMs)
        ++step;
    return step;
}

// `recent` starts empty at every change of step, so during a trial it holds the trial's frames.
void frameLate(RenderScale& scale, double frameMs, double periodMs) {
    scale.recent = scale.recent << 1 | 1;
    const int recentLate = __builtin_popcountll(scale.recent);
    const int closeLate = closeLateFrames(scale.recent);
    if (recentLate >= kRecentLateToWait) scale.inTime = 0;
    scale.quickestLate = closeLate > 1 ? std::min(scale.quickestLate, float(frameMs)) : float(frameMs);
    if (scale.step + 1 >= kSteps) return;
    if (scale.trial > 0) {  // the step above does not fit: back down, and wait longer next time
        if (recentLate < kTrialLateToFail) return;
        scale.trial = 0;
        waitLongerForTrials(scale);
        changeStep(scale, scale.step + 1);
        return;
    }
    if (closeLate >= kLateFramesToStepDown) {
        changeStep(scale, stepDownFor(scale, scale.quickestLate, periodMs));
    } else if (recentLate >= kRecentLateToStepDown) {  // this step only nearly fits: stay below longer
        waitLongerForTrials(scale);
        changeStep(scale, scale.step + 1);
    }
}

void frameInTime(RenderScale& scale) {
    scale.recent <<= 1;
    ++scale.inTime;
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

void renderScaleSceneChanged(RenderScale& scale) { scale.upWait = 0; }
