// A frame's step apart from its drawing: a catch-up that only steps the frames before a time
// and then shows it gives the bytes and the random state of drawing every one of those frames;
// drawing the same frame again changes neither the picture nor the show's state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "render/random.h"
#include "scenes/tunnel.h"
#include "shell/catch_up.h"
#include "shell/fixed_clock.h"
#include "shell/timeline.h"
#include "tests/support/gl_test.h"

namespace {
struct Shown {
    Frame frame;
    uint32_t randomState;
};

// The frames from the window's start up to `at`, each stepped and drawn, as a run plays them.
Shown drawnRun(int32_t at, int fps) {
    resetShowState();
    for (int32_t t : fixedClockTimesAt(at, fps)) renderShowAt(t);
    return {readFrame(), showRandomState()};
}

Shown steppedRun(int32_t at, int fps) {
    catchUpTo(at, fps);
    renderShowAt(at);
    return {readFrame(), showRandomState()};
}

size_t differingBytes(const Frame& a, const Frame& b) {
    size_t differing = 0;
    for (size_t i = 0; i < a.rgb.size(); ++i) differing += a.rgb[i] != b.rgb[i];
    return differing;
}

// Times in each window whose scene keeps state between frames, at rates of the players and of
// ostrel_render; the window's last millisecond is where a catch-up is longest.
const struct {
    int32_t at;
    int fps;
} kCatchUps[] = {
    {8330, 10},   // the opening's shake, mid-flash
    {21386, 5},   // the opening's last millisecond
    {45000, 10},  // credits: particles and plates
    {53358, 5},
    {86000, 5},   // office: the view kept after its path ends
    {90211, 10},  // pulse: blurred, the colours of the frame's 17496 draws
    {100375, 7},  // pulse: inverted
    {120000, 5},  // tunnel: camera and profiles
    {130624, 5},  // tunnel: the last millisecond keeps the profiles of the frame before it
    {145000, 5},  // room
};
}  // namespace

TEST(CatchUp, StepsGiveTheBytesOfDrawingEveryFrame) {
    for (const auto& c : kCatchUps) {
        SCOPED_TRACE(testing::Message() << c.at << " ms at " << c.fps << " fps ("
                                        << kTimelineWindowNames[timelineWindow(c.at)] << ")");
        const Shown drawn = drawnRun(c.at, c.fps);
        TunnelProfile drawnProfiles[kTunnelRings];
        std::memcpy(drawnProfiles, tunnelProfiles, sizeof drawnProfiles);
        const Vector3 drawnEye = tunnelEye, drawnTarget = tunnelTarget;
        const Shown stepped = steppedRun(c.at, c.fps);
        EXPECT_EQ(std::memcmp(drawnProfiles, tunnelProfiles, sizeof drawnProfiles), 0);
        EXPECT_EQ(std::memcmp(&drawnEye, &tunnelEye, sizeof drawnEye), 0);
        EXPECT_EQ(std::memcmp(&drawnTarget, &tunnelTarget, sizeof drawnTarget), 0);
        EXPECT_EQ(stepped.randomState, drawn.randomState);
        EXPECT_EQ(differingBytes(stepped.frame, drawn.frame), 0u);
    }
}

// A paused picture redrawn: the same bytes, the random sequence where it was. The opening and
// the pulse draw random numbers in every step of these frames, so a step moves it on.
TEST(CatchUp, DrawingAgainChangesNothing) {
    for (int32_t at : {8330, 45000, 86000, 90211, 100375, 145000}) {
        SCOPED_TRACE(testing::Message() << at << " ms");
        const Shown first = steppedRun(at, 10);
        drawFrame(at);
        EXPECT_EQ(showRandomState(), first.randomState);
        EXPECT_EQ(differingBytes(readFrame(), first.frame), 0u);
        if (at == 8330 || at == 90211 || at == 100375) {
            renderShowAt(at);
            EXPECT_NE(showRandomState(), first.randomState);
        }
    }
}
