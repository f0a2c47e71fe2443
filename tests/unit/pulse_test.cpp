// The lattice coordinates follow from stepping by 3.6 and truncating towards zero.
#include <gtest/gtest.h>

#include "scenes/pulse.h"

TEST(PulseLattice, CoordinatesStepByFourBelowZeroAndThreeAbove) {
    const std::vector<float> expected = {-30, -26, -22, -18, -14, -10, -6, -2, 1,
                                         4,   7,   10,  13,  16,  19,  22, 25, 28};
    EXPECT_EQ(latticeCoordinates(), expected);
}
