// An office scene whose first frame is already past the camera path (a run that missed
// the scene's start): it looks from where the path ends instead of from the origin at the
// origin, and shows what a run that walked the whole path shows at that moment.
#include <gtest/gtest.h>

#include <cstdlib>

#include "scenes/office.h"
#include "tests/support/gl_test.h"

namespace {
double meanLevel(const Frame& f) {
    double sum = 0;
    for (uint8_t v : f.rgb) sum += v;
    return sum / double(f.rgb.size());
}
}  // namespace

// Must stay the only test here: it needs the camera never placed in this process.
TEST(OfficeLateStart, FirstFramePastThePathUsesItsEndView) {
    renderShowAt(87000);  // local 22998: frozen camera, 18-degree view, fade 0.42
    const Frame late = readFrame();
    EXPECT_GT(meanLevel(late), 10.0) << "nothing drawn: degenerate view";

    const OfficeView kept = placeOfficeCamera(22998);
    EXPECT_EQ(kept.eye.x, -15.6f);
    EXPECT_EQ(kept.eye.y, 5.2f);
    EXPECT_EQ(kept.eye.z, -7.0f);
    EXPECT_EQ(kept.target.x, -17.3f);
    EXPECT_EQ(kept.target.y, 5.3f);
    EXPECT_EQ(kept.target.z, -7.0f);

    // A run that drew the path's last millisecond looks (within 0.002 units) the same.
    renderShowAt(64002 + 21313);
    renderShowAt(87000);
    const Frame walked = readFrame();
    size_t differing = 0;
    for (size_t i = 0; i < late.rgb.size(); ++i)
        differing += std::abs(int(late.rgb[i]) - int(walked.rgb[i])) > 8;
    EXPECT_LT(double(differing) / double(late.rgb.size()), 0.01);
}
