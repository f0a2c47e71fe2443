// Catch-up for a show started part-way, and the fixed clock it shares with the offline
// renderer. Leaves the GL frame with the last unseen frame drawn in it.
#include "shell/catch_up.h"

#include "render/frame.h"
#include "render/show_state.h"
#include "shell/timeline.h"

std::vector<int32_t> fixedClockTimes(int32_t from, int32_t to, int fps, bool endOnTo) {
    std::vector<int32_t> times;
    for (int64_t i = 0;; ++i) {
        int64_t t = from + (i * 2000 + fps) / (2 * fps);
        if (t > to) break;
        times.push_back(int32_t(t));
    }
    if (endOnTo && (times.empty() || times.back() != to)) times.push_back(to);
    return times;
}

int32_t catchUpStart(int32_t at) {
    const int window = timelineWindow(at);
    return window >= 0 ? timelineWindowStart(window) : at;
}

namespace {
// The stepped state does not depend on the frame's size, the time to draw does: unseen frames
// are drawn tiny (on llvmpipe 30 times faster than at 800x600).
constexpr int kUnseenWidth = 16, kUnseenHeight = 12;
}  // namespace

void catchUpTo(int32_t at, int fps) {
    setFrameSize(kUnseenWidth, kUnseenHeight);
    setPictureViewport();
    for (int32_t t : fixedClockTimes(catchUpStart(at), at, fps, false)) {
        if (t >= at) break;
        musicTime = t;
        renderFrame();
    }
}
