// The players' render scale: a fixed fraction of the picture's size, or chosen frame by frame
// from the time the frames take against the display's refresh period, stepping down when
// frames miss it and trying the step above again once they have kept it for a while.
#pragma once
#include <cstdint>
#include <string>

// The steps auto moves through, largest first; a fixed scale may go down to kRenderScaleLowest.
constexpr float kRenderScaleSteps[] = {1.0f, 0.85f, 0.7f, 0.5f, 0.35f};
constexpr float kRenderScaleLowest = 0.25f;

struct RenderScale {
    bool automatic = true;
    float fixed = 1;        // the scale when not automatic
    int step = 0;           // index into kRenderScaleSteps
    int settle = 0;         // frames still left out after a change (they resize buffers)
    uint64_t recent = 0;    // the last 64 frames at this step, a set bit for each late one
    int inTime = 0;         // frames that kept the period since lateness last gathered
    float quickestLate = 0; // the quickest of the late frames close together: it decides how far to step
    int upWait = 0;         // frames in time wanted before the step above is tried (0: the first wait)
    int trial = 0;          // frames left of a trial of the step above (0: no trial)
};

// "auto" or a number from 0.25 to 1 (as in 0.5 or 1); false for anything else.
bool parseRenderScale(const char* text, RenderScale& scale);
// The scale the next frame is drawn at.
float renderScaleNow(const RenderScale& scale);
// Takes the time the last frame needed to draw and present (waiting for the display left out)
// and moves the automatic scale when its rules say so.
void renderScaleFrameDone(RenderScale& scale, double frameMs, double periodMs);
// A new scene costs what it costs: the wait before trying the step above starts short again.
void renderScaleSceneChanged(RenderScale& scale);
