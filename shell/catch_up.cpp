// Catch-up for a show started part-way. Leaves the GL frame with the last unseen frame drawn
// in it.
#include "shell/catch_up.h"

#include "render/frame.h"
#include "render/show_state.h"
#include "shell/fixed_clock.h"
#include "shell/timeline.h"

namespace {
// The stepped state does not depend on the frame's size, the time to draw does: unseen frames
// are drawn tiny (on llvmpipe 30 times faster than at 800x600).
constexpr int kUnseenWidth = 16, kUnseenHeight = 12;
}  // namespace

void catchUpTo(int32_t at, int fps) {
    setFrameSize(kUnseenWidth, kUnseenHeight);
    setPictureViewport();
    for (int32_t t : fixedClockTimes(fixedClockStart(at), at, fps, false)) {
        if (t >= at) break;
        musicTime = t;
        renderFrame();
    }
}
