// The show's generator reproduces the classic sequence from state 1.
#include <gtest/gtest.h>

#include "render/random.h"

TEST(ShowRandom, FirstValuesFromStateOne) {
    setShowRandomState(1);
    const int32_t expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int32_t value : expected) EXPECT_EQ(showRandom(), value);
}
