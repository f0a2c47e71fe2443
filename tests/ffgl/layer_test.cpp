// The fixed-function layer over OpenGL ES 3 against Mesa's own fixed-function pipeline: each
// case drawn on a desktop GL context and on an ES 3 context through the layer gives the same
// pixels within rounding, and the matrix calls leave the same matrices.
#include <gtest/gtest.h>

#include <GLES3/gl3.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/ffgl/ffgl.h"
#include "platform/offscreen.h"
#include "tests/ffgl/cases.h"

namespace {
// Each row is 128 × 4 = 512 bytes, a multiple of the pack alignment of 4, so the rows are read
// without padding, bottom row first.
std::vector<uint8_t> readCase() {
    std::vector<uint8_t> rgba(size_t(kCaseEdge) * kCaseEdge * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, kCaseEdge, kCaseEdge, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

// Each case gets a fresh context, so no state carries over between cases or between the two
// builds.
std::vector<uint8_t> drawOnDesktop(int index) {
    EXPECT_TRUE(offscreenOpen(kCaseEdge, kCaseEdge)) << offscreenError();
    drawCaseDesktop(index);
    std::vector<uint8_t> pixels = readCase();
    offscreenClose();
    return pixels;
}

// ffReset runs on the new ES 3 context before the case, and ffFlush runs after it so the case's
// drawing is done before the pixels are read.
std::vector<uint8_t> drawOnLayer(int index) {
    EXPECT_TRUE(offscreenOpenEs3(kCaseEdge, kCaseEdge)) << offscreenError();
    ffReset();
    drawCaseLayer(index);
    ffFlush();
    std::vector<uint8_t> pixels = readCase();
    offscreenClose();
    return pixels;
}

TEST(FixedFunctionLayer, DrawsEachCaseAsDesktopGlDoes) {
    for (int index = 0; index < kCaseCount; ++index) {
        const std::vector<uint8_t> desktop = drawOnDesktop(index), layer = drawOnLayer(index);
        ASSERT_EQ(desktop.size(), layer.size());
        double sum = 0;
        int worst = 0, differing = 0, distinct = 0;
        for (size_t i = 0; i < desktop.size(); ++i) {
            if (i % 4 == 3) continue;  // alpha: the layer keeps no destination-alpha promises
            const int difference = std::abs(int(desktop[i]) - int(layer[i]));
            sum += difference;
            worst = std::max(worst, difference);
            differing += difference > 1;
            // This counts colour values that differ from the same channel of pixel 0, taken as the
            // background; the threshold is 128 × 128 / 10 = 1638 values.
            distinct += desktop[i] != desktop[i % 4];
        }
        // Only the colour values are averaged: 65536 × 3 / 4 = 49152 of them.
        const double mean = sum / (desktop.size() * 3 / 4);
        SCOPED_TRACE(kCaseNames[index]);
        std::printf("%-22s mean %.3f, worst %d, %d values off by more than 1\n", kCaseNames[index], mean, worst, differing);
        EXPECT_GT(distinct, kCaseEdge * kCaseEdge / 10) << "the case draws next to nothing";
        EXPECT_LE(mean, 0.1);
        EXPECT_LE(worst, 3);
        // The limit is 128 × 128 × 3 / 300 = 163 values, about 0.3 % of the colour values.
        EXPECT_LE(differing, kCaseEdge * kCaseEdge * 3 / 300);
    }
}

TEST(FixedFunctionLayer, MatrixCallsLeaveTheDesktopMatrices) {
    float desktop[kMatrixValues], layer[kMatrixValues];
    ASSERT_TRUE(offscreenOpen(kCaseEdge, kCaseEdge)) << offscreenError();
    readMatricesDesktop(desktop);
    offscreenClose();
    ASSERT_TRUE(offscreenOpenEs3(kCaseEdge, kCaseEdge)) << offscreenError();
    ffReset();
    readMatricesLayer(layer);
    offscreenClose();
    // The tolerance is relative, 1e-5 times the element's size, for elements larger than 1 in size
    // and absolute 1e-5 below that.
    for (int i = 0; i < kMatrixValues; ++i)
        EXPECT_NEAR(layer[i], desktop[i], 1e-5 * std::max(1.0f, std::fabs(desktop[i])))
            << "matrix " << i / 16 << ", element " << i % 16;
}
}  // namespace
