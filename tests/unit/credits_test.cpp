// The credit plates ease and fade once per frame: one run through the four phases, checked
// after each stretch of frames. The plates keep their state, so the stretches run in order.
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/credits.h"
#include "render/show_state.h"

namespace {
struct Stretch {
    const char* what;
    int32_t localTime;
    int frames;
    float divisor;
    float offset[kCreditPlateCount];
    float alpha[kCreditPlateCount];
};

// Offsets halve their distance to the target every frame at divisor 2; alphas step by 0.05
// until the phase's gate plate passes 1 (twenty steps), and by -0.03 in the last phase.
const Stretch kStretches[] = {
    {"phase 1, three frames", 1, 3, 2,
     {-15, 120, -120, -150, -75, 0, 56.25f, -46.875f},
     {0.15f, 0, 0, 0, 0, 0, 0.15f, 0.15f}},
    {"phase 1 ends with plates 1, 7, 8 in place and faded in", 5332, 37, 2,
     {0, 120, -120, -150, -75, 0, 75, -75},
     {1, 0, 0, 0, 0, 0, 1, 1}},
    {"phase 2, first frame", 5333, 1, 2,
     {0, 60, -120, -37.5f, -37.5f, 0, 0, -75},
     {0.95f, 0.05f, 0, 0.05f, 0.05f, 0, 1, 0.95f}},
    {"phase 2 ends: the gate stops the fades after twenty frames", 10665, 49, 2,
     {0, 0, -120, 75, 0, 0, -75, -75},
     {0, 1, 0, 1, 1, 0, 1, 0}},
    {"phase 3 at divisor 1 puts every eased plate on its target at once", 10666, 1, 1,
     {0, 0, 0, 0, 75, -75, -75, -75},
     {0, 0.95f, 0.05f, 1, 1, 0.05f, 0.95f, 0}},
    {"phase 3 ends", 15998, 30, 1,
     {0, 0, 0, 0, 75, -75, -75, -75},
     {0, 0, 1, 1, 1, 1, 0, 0}},
    {"phase 4 fades the last group without a floor", 15999, 50, 2,
     {0, 0, 0, 0, 75, -75, -75, -75},
     {0, 0, -0.5f, -0.5f, -0.5f, -0.5f, 0, 0}},
};
}  // namespace

TEST(CreditPlates, EaseAndFadeThroughThePhases) {
    for (const Stretch& s : kStretches) {
        SCOPED_TRACE(s.what);
        easingDivisor = s.divisor;
        for (int frame = 0; frame < s.frames; ++frame) animateCreditPlates(s.localTime);
        for (int n = 1; n <= kCreditPlateCount; ++n) {
            CreditPlateState plate = creditPlate(n);
            EXPECT_NEAR(plate.offset, s.offset[n - 1], 1e-3) << "plate " << n;
            EXPECT_NEAR(plate.alpha, s.alpha[n - 1], 1e-4) << "plate " << n;
            EXPECT_TRUE(std::isfinite(plate.offset) && std::isfinite(plate.alpha));
        }
    }
}
