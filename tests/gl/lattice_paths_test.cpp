// The pulse's cubes drawn as front faces carrying both faces' amount, and cubes wholly outside
// the view left out, give exactly the pixels of every face of every cube, on blurred and
// inverted frames across the scene; cubes reaching the near plane, which the viewer floats
// among, keep every face.
#include <gtest/gtest.h>

#include "render/lattice_blend.h"
#include "render/random.h"
#include "scenes/pulse.h"
#include "tests/support/gl_test.h"

namespace {
Frame pulseFrame(int32_t t, uint32_t randomState, LatticePath path) {
    setLatticePath(path);
    setShowRandomState(randomState);
    renderShowAt(t);
    setLatticePath(LatticePath::FrontFaces);
    return readFrame();
}
}  // namespace

TEST(LatticePaths, FrontFacesGiveThePixelsOfAllFaces) {
    ASSERT_TRUE(latticeBlend.exact) << "llvmpipe adds a fixed amount per fragment";
    // Blurred (beat phase 165..665) and inverted frames from the whole pulse window; the last
    // two caught a vertex program that placed a vertex a float step away from the reference's.
    const struct {
        int32_t t;
        uint32_t randomState;
    } frames[] = {{87997, 1}, {88500, 2}, {90200, 3}, {93000, 4}, {96321, 5}, {99640, 6},
                  {102111, 7}, {105900, 8}, {109311, 9}, {105429, 3235768093u}, {102863, 256286339u}};
    for (const auto& frame : frames) {
        const int32_t t = frame.t;
        const uint32_t state = frame.randomState;
        Frame all = pulseFrame(t, state, LatticePath::AllFaces);
        const uint32_t stateAfterAll = showRandomState();
        EXPECT_EQ(latticeCounts().allFaces, 5832);
        Frame front = pulseFrame(t, state, LatticePath::FrontFaces);
        EXPECT_EQ(showRandomState(), stateAfterAll) << t << ": the same colours are drawn";
        LatticeCounts counts = latticeCounts();
        EXPECT_EQ(counts.skipped + counts.frontFaces + counts.allFaces, 5832);
        // The view holds a sixth to a third of the lattice; the rest lies outside it.
        EXPECT_GT(counts.frontFaces, 400) << t;
        EXPECT_GT(counts.skipped, 2000) << t;
        EXPECT_GT(counts.allFaces, 0) << t << ": some cubes reach the near plane";
        size_t lit = 0, differing = 0;
        for (size_t i = 0; i < all.rgb.size(); ++i) {
            lit += all.rgb[i] > 10;
            differing += all.rgb[i] != front.rgb[i];
        }
        EXPECT_GT(lit, all.rgb.size() / 2) << t << ": the frame must show the lattice";
        EXPECT_EQ(differing, 0u) << t;
    }
}

// The start-up measurement leaves the fast path to nearly every colour: only values within a
// few parts in a million of a rounding boundary keep every face.
TEST(LatticePaths, NearlyEveryColourValueIsSteady) {
    int steady = 0;
    for (bool s : latticeBlend.steady) steady += s;
    EXPECT_GT(steady, kLatticeValues * 97 / 100);
    EXPECT_LT(steady, kLatticeValues) << "some values lie next to a boundary";
    EXPECT_EQ(latticeBlend.doubled[0], 0.0f);
    EXPECT_GT(latticeBlend.doubled[kLatticeValues - 1], 0.0f);
}
