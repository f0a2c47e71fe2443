// The frame's layout: before anything sets a size it is the 800x600 one (already at program
// start-up, whatever order files are initialised in); other sizes centre the largest 4:3 picture.
#include <gtest/gtest.h>

#include "render/frame.h"

namespace {
// Read while this file's own globals are initialised: before main, before any test runs.
const FrameLayout layoutAtStartUp = frameLayout();

void expectSame(const FrameLayout& a, const FrameLayout& b) {
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.pictureX, b.pictureX);
    EXPECT_EQ(a.pictureY, b.pictureY);
    EXPECT_EQ(a.pictureWidth, b.pictureWidth);
    EXPECT_EQ(a.pictureHeight, b.pictureHeight);
    EXPECT_EQ(a.captureEdge, b.captureEdge);
}
}  // namespace

TEST(FrameLayout, StartsAsTheShowsOwnFrame) {
    expectSame(layoutAtStartUp, layoutFrame(800, 600));
    expectSame(frameLayout(), layoutFrame(800, 600));
    EXPECT_EQ(layoutAtStartUp.captureEdge, 512);
}

TEST(FrameLayout, CentresTheLargestPicture) {
    struct Case { int width, height, x, y, pictureWidth, pictureHeight, captureEdge; };
    const Case cases[] = {
        {800, 600, 0, 0, 800, 600, 512},
        {1920, 1080, 240, 0, 1440, 1080, 922},
        {640, 720, 0, 120, 640, 480, 410},
        {16, 12, 0, 0, 16, 12, 10},
        {1, 1, 0, 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        const FrameLayout layout = layoutFrame(c.width, c.height);
        expectSame(layout, {c.width, c.height, c.x, c.y, c.pictureWidth, c.pictureHeight, c.captureEdge});
    }
}
