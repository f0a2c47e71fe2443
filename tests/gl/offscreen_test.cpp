// The headless context draws real pixels: a cleared colour reads back exactly.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "tests/support/gl_test.h"

TEST(Offscreen, ClearColourReadsBackExactly) {
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    Frame frame = readFrame();
    glClearColor(0, 0, 0, 0);
    const uint8_t* p = frame.at(400, 300);
    EXPECT_EQ(p[0], 51);
    EXPECT_EQ(p[1], 102);
    EXPECT_EQ(p[2], 153);
}
