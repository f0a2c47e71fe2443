// Catch-up for a show started part-way, drawn where nobody sees it.
#include "shell/catch_up.h"

#include "render/frame.h"
#include "render/random.h"
#include "render/show_state.h"
#include "shell/startup.h"
#include "shell/fixed_clock.h"
#include "shell/timeline.h"

namespace {
// The stepped state does not depend on the frame's size, the time to draw does: unseen frames
// are drawn tiny (on llvmpipe 30 times faster than at 800x600).
constexpr int kUnseenWidth = 16, kUnseenHeight = 12;
}  // namespace

std::vector<int32_t> catchUpTimes(int32_t at, int fps) {
    std::vector<int32_t> times = fixedClockTimesAt(at, fps);
    times.pop_back();  // `at` itself is the first frame shown
    return times;
}

void useUnseenFrame() {
    setFrameSize(kUnseenWidth, kUnseenHeight);
    setPictureViewport();
}

void drawUnseenFrame(int32_t t) {
    musicTime = t;
    renderFrame();
}

// TODO(step/draw split): only the random sequence and the particles are reset so far, and the
// catch-up still draws its frames, small.
void resetShowState() {
    setShowRandomState(1);
    initShowParticles();
}

void catchUpTo(int32_t at, int fps) {
    const FrameLayout saved = frameLayout();
    resetShowState();
    useUnseenFrame();
    for (int32_t t : catchUpTimes(at, fps)) drawUnseenFrame(t);
    setFrameSize(saved.width, saved.height);
    setPictureViewport();
}
