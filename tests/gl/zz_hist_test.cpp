/*
 * Prints a hash of seven successive draws at each of several times, visited out of order, so
 * repeat draws at one time can be compared.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <cstdio>
#include "shell/catch_up.h"
#include "shell/timeline.h"
#include "render/show_state.h"
#include "tests/support/gl_test.h"
// Xor-then-multiply hash folded over every byte of the frame.
static uint64_t h(const Frame& f){uint64_t x=14695981039346656037ull;for(uint8_t b:f.rgb)x=(x^b)*1099511628211ull;return x;}
TEST(H, Repeat) {
  for (int32_t at : {120000, 130624, 145000, 70000, 40000}) {
    catchUpTo(at, 10);
    stepFrame(at);
    for (int i = 0; i < 7; ++i) { drawFrame(at); glFinish(); std::printf("%d draw %d: %016llx\n", at, i, (unsigned long long)h(readFrame())); }
  }
}
