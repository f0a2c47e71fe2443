// The show's generator reproduces the classic sequence from state 1.
#include <gtest/gtest.h>

#include "render/random.h"

TEST(ShowRandom, FirstValuesFromStateOne) {
    setShowRandomState(1);
    const int32_t expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int32_t value : expected) EXPECT_EQ(showRandom(), value);
}

// The jump ahead lands where drawing one number at a time does, from any state.
TEST(ShowRandom, JumpAheadMatchesDrawingOneByOne) {
    const struct {
        uint32_t start, draws;
    } cases[] = {{1, 0}, {1, 1}, {1, 2}, {777, 17496}, {3235768093u, 65537}, {0xFFFFFFFFu, 300001}};
    for (const auto& c : cases) {
        setShowRandomState(c.start);
        for (uint32_t i = 0; i < c.draws; ++i) showRandom();
        EXPECT_EQ(randomStateAfter(c.start, c.draws), showRandomState())
            << c.draws << " draws from " << c.start;
        uint32_t copy = c.start;
        setShowRandomState(c.start);
        EXPECT_EQ(nextRandom(copy), showRandom()) << "a private copy draws the same number";
    }
}
