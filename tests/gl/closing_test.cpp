// The closing letters: where F, I and N stand in the capture at a few local times (swing,
// recession, spread) and their fading alpha with the clamp at 0; and frames of the show:
// lit at the start, black once faded and at the end.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "render/math.h"
#include "scenes/closing.h"
#include "tests/support/feedback.h"
#include "tests/support/gl_test.h"

namespace {
int32_t sceneTime;
// The scene's quads in window coordinates (it sets its own projection and viewport).
std::vector<FeedbackQuad> recordClosing() {
    glDisable(GL_LIGHTING);  // as every frame of the timeline starts
    beginFeedback(1);
    closingScene(sceneTime);
    std::vector<FeedbackQuad> quads;
    EXPECT_TRUE(quadsFromFeedback(endFeedback(), quads));
    return quads;
}

// Eye space to the 512x512 capture viewport under the 90-degree, 4:3 perspective.
Vector3 toCapture(float x, float y, float z) {
    return {256 * (1 + 0.75f * x / -z), 256 * (1 + y / -z), 0};
}

bool frameIsBlack(const Frame& frame) {
    return std::all_of(frame.rgb.begin(), frame.rgb.end(), [](uint8_t c) { return c == 0; });
}
}  // namespace

TEST(ClosingScene, LettersSwingRecedeSpreadAndFade) {
    struct LetterCase {
        int32_t localTime;
        float alpha;
    };
    const LetterCase cases[] = {{0, 1}, {1000, 0.8333333f}, {3000, 0.5f}, {5999, 0.0001667f},
                                {6000, 0}, {8763, 0}};  // negative alpha clamps to 0
    for (const LetterCase& c : cases) {
        float l = float(c.localTime);
        float groupX = float(200 * std::sin(l * 0.0025)), groupZ = -300 - l * 0.1f;
        float spread = l / 30;
        const float origins[3][2] = {{groupX - 290 - spread, -125},   // F, to the left
                                     {groupX - 90, spread - 125},     // I, upwards
                                     {groupX + 110 + spread, -125}};  // N, to the right
        sceneTime = c.localTime;
        std::vector<FeedbackQuad> quads = recordClosing();
        // The letters come first; what the capture's composite adds after them is not
        // recorded faithfully in feedback mode (the clear shows up as a quad).
        ASSERT_GE(quads.size(), 3u);
        for (int letter = 0; letter < 3; ++letter) {
            const float corners[4][4] = {{0, 0, 0, 1}, {0, 250, 0, 0}, {180, 250, 1, 0},
                                         {180, 0, 1, 1}};  // x, y, s, t: upright
            for (int k = 0; k < 4; ++k) {
                const FeedbackVertex& actual = quads[letter].v[k];
                Vector3 expected = toCapture(origins[letter][0] + corners[k][0],
                                             origins[letter][1] + corners[k][1], groupZ);
                EXPECT_NEAR(actual.x, expected.x, 0.05) << "L " << c.localTime;
                EXPECT_NEAR(actual.y, expected.y, 0.05) << "L " << c.localTime;
                EXPECT_EQ(actual.str[0], corners[k][2]);
                EXPECT_EQ(actual.str[1], corners[k][3]);
                EXPECT_NEAR(actual.rgba[3], c.alpha, 1e-4) << "L " << c.localTime;
            }
        }
    }
}

TEST(ClosingFrames, LitAtTheStartBlackOnceFadedAndAtTheEnd) {
    struct FrameCase {
        int32_t t;
        bool black;
    };
    const FrameCase cases[] = {{151941, false}, {154941, false}, {156941, false},
                               {157941, true},  {160704, true},  {160705, true}};
    for (const FrameCase& c : cases) {
        renderShowAt(c.t);
        EXPECT_EQ(frameIsBlack(readFrame()), c.black) << "at " << c.t;
    }
}
