// A few whole show frames per scene at 800x600, drawn in one fixed order from a fresh start,
// held to the exact bytes they had before the frame size became a variable. Any change to what
// the default paths draw at 800x600 shows here. The order matters: particles, credit slides
// and the random sequence step with every drawn frame.
//
// A deliberate change of the pictures is re-recorded with
//   OSTREL_RECORD_FRAMES=1 build/bin/gl_reference_frames_test
// which prints the new table instead of checking it.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "render/random.h"
#include "shell/timeline.h"
#include "tests/support/gl_test.h"

namespace {
struct HeldFrame {
    int32_t time;
    uint64_t hash;  // FNV-1a over the RGB bytes, bottom row first
};

const HeldFrame kHeldFrames[] = {
    {3000, 0x3cbe77d73f92c429ull},
    {8330, 0xde45fe0387f88f1eull},
    {15000, 0xf6f5ae073e0bf08full},
    {19000, 0x1f5695a4add33302ull},
    {25000, 0x6b2846f04769659bull},
    {31000, 0x6baeae0da9de1335ull},
    {36000, 0x5c6cd4fa7eb53496ull},
    {45000, 0x3ace58643be4f969ull},
    {58000, 0x631dfb8de75c2a77ull},
    {62000, 0x249e79a0d1daabbaull},
    {70000, 0xc82fd9d11b6051aaull},
    {80000, 0x8f799d7f513df86cull},
    {89611, 0x99a9c30fd902e128ull},
    {90211, 0x9fb108c7ff1c5320ull},
    {100375, 0x3b35e56cb70dfc6full},
    {115000, 0xc76f0cf2bae6a92dull},
    {125000, 0x39d40f0f0d70c393ull},
    {135000, 0xa6530e9baee2b046ull},
    {145000, 0x9eee87ad78940232ull},
    {152500, 0x9c9c578a4dfb93b5ull},
    {155000, 0x5783813a1290166full},
    {157000, 0x0725c524a06cf9fcull},
};

uint64_t frameHash(const Frame& frame) {
    uint64_t hash = 14695981039346656037ull;
    for (uint8_t byte : frame.rgb) hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

TEST(ReferenceFrames, EveryHeldFrameKeepsItsBytes) {
    const bool record = std::getenv("OSTREL_RECORD_FRAMES") != nullptr;
    setShowRandomState(1);
    for (const HeldFrame& held : kHeldFrames) {
        renderShowAt(held.time);
        Frame frame = readFrame();
        ASSERT_EQ(frame.width, 800);
        uint64_t hash = frameHash(frame);
        if (record)
            std::printf("    {%d, 0x%016" PRIx64 "ull},\n", held.time, hash);
        else
            EXPECT_EQ(hash, held.hash) << "frame at " << held.time << " ms ("
                                       << kTimelineWindowNames[timelineWindow(held.time)] << ")";
    }
}
}  // namespace
