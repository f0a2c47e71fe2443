// The opening's title word: which beat phases draw it, its shake (two random draws, x first,
// truncated, gone from phase 500 on), the 144 lift, which word each time binds; and frames
// of the show: black off the beat, the blurred word on it, the shake bounded in the picture.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "render/random.h"
#include "scenes/opening.h"
#include "render/show_state.h"
#include "tests/support/feedback.h"
#include "tests/support/gl_test.h"

namespace {
int32_t scenePhase;  // arguments for the recorded scene call
int32_t sceneTime;

// The scene's quads in window coordinates, which over the 800x600 viewport are its overlay
// coordinates (the scene sets its own projection).
std::vector<FeedbackQuad> recordOpening() {
    glViewport(0, 0, 800, 600);
    glDisable(GL_LIGHTING);  // as every frame of the timeline starts
    beginFeedback(1);
    stepOpening(scenePhase);
    drawOpening(scenePhase, sceneTime);
    std::vector<FeedbackQuad> quads;
    EXPECT_TRUE(quadsFromFeedback(endFeedback(), quads));
    return quads;
}

// The shake the scene must apply at this phase, drawn from a copy of the random sequence.
void expectedShake(int32_t phase, int32_t& jx, int32_t& jy, int& draws) {
    jx = jy = draws = 0;
    if (phase >= 500) return;
    uint32_t saved = showRandomState();
    int32_t r1 = showRandom(), r2 = showRandom();
    setShowRandomState(saved);
    jx = int32_t((r1 % 70) * double(500 - phase) / 500);
    jy = int32_t((r2 % 70) * double(500 - phase) / 500);
    draws = 2;
}

int randomDrawsSince(uint32_t state) {
    uint32_t now = showRandomState();
    for (int draws = 0; draws < 8; ++draws) {
        if (state == now) return draws;
        setShowRandomState(state);
        showRandom();
        state = showRandomState();
    }
    return -1;
}

struct WordBox {
    bool lit = false;
    int top = 0, bottom = 0, left = 0, right = 0;  // rows and columns with a lit pixel
};

WordBox litBox(const Frame& frame) {
    WordBox box{false, -1, 600, 800, -1};
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const uint8_t* p = frame.at(x, y);
            if (std::max({p[0], p[1], p[2]}) <= 6) continue;
            box.lit = true;
            box.top = std::max(box.top, y);
            box.bottom = std::min(box.bottom, y);
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
        }
    return box;
}
}  // namespace

TEST(OpeningScene, FlashesWithTheShakeOfTwoRandomDraws) {
    struct PhaseCase {
        int32_t phase;
        bool drawn;
    };
    const PhaseCase cases[] = {{0, false},   {164, false}, {165, true},  {166, true},
                               {300, true},  {499, true},  {500, true},  {665, true},
                               {666, false}, {1332, false}};
    for (const PhaseCase& c : cases) {
        int32_t jx, jy;
        int draws;
        expectedShake(c.phase, jx, jy, draws);
        if (!c.drawn) draws = 0;
        uint32_t before = showRandomState();
        scenePhase = c.phase;
        sceneTime = 1333 + c.phase;
        std::vector<FeedbackQuad> quads = recordOpening();
        EXPECT_EQ(randomDrawsSince(before), draws) << "phase " << c.phase;
        ASSERT_EQ(quads.size(), c.drawn ? 1u : 0u) << "phase " << c.phase;
        if (!c.drawn) continue;
        const FeedbackVertex* corner = quads[0].v;
        const float expected[4][4] = {  // x, y, s, t: lifted by 144, upright
            {40.0f + jx, 204.0f + jy, 0, 1},
            {40.0f + jx, 394.02f + jy, 0, 0},
            {760.0f + jx, 394.02f + jy, 1, 0},
            {760.0f + jx, 204.0f + jy, 1, 1}};
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(corner[k].x, expected[k][0], 1e-3) << "phase " << c.phase;
            EXPECT_NEAR(corner[k].y, expected[k][1], 1e-3) << "phase " << c.phase;
            EXPECT_EQ(corner[k].str[0], expected[k][2]);
            EXPECT_EQ(corner[k].str[1], expected[k][3]);
            EXPECT_EQ(corner[k].rgba[3], 1);
        }
    }
}

TEST(OpeningScene, BindsTheWordOfTheMusicTime) {
    struct WordCase {
        int32_t t;
        int slot;  // -1: nothing new is bound
    };
    const WordCase cases[] = {{0, 0},     {5332, 0},  {5333, 1},  {7998, 1},   {7999, 2},
                              {10665, 2}, {10666, 3}, {15998, 3}, {15999, 4},  {21331, 4},
                              {21332, -1}, {21386, -1}};
    for (const WordCase& c : cases) {
        glBindTexture(GL_TEXTURE_2D, 0);
        drawOpening(0, c.t);
        GLint bound = -1;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        GLint expected = c.slot < 0 ? 0 : GLint(titleTextures[c.slot]);
        EXPECT_EQ(bound, expected) << "at " << c.t;
    }
}

TEST(OpeningFrames, BlackOffTheBeatAndTheWordOnIt) {
    struct FrameCase {
        int32_t t;
        bool lit;
    };
    const FrameCase cases[] = {{164, false},          {165, true},           {1333 + 500, true},
                               {1333 + 665, true},    {1333 + 666, false},   {2666 + 1332, false},
                               {5333 + 1333 + 300, true}, {21332, false},    {21386, false}};
    for (const FrameCase& c : cases) {
        renderShowAt(c.t);
        EXPECT_EQ(litBox(readFrame()).lit, c.lit) << "at " << c.t;
    }
}

// The blur's most magnified layer (1 / (1 - 2 * 0.13)) sets the outer edges of the lit box,
// so a shake of j units moves the box by up to 1.36 j pixels.
TEST(OpeningFrames, ShakeShrinksToNothingByPhase500) {
    renderShowAt(1333 + 500);
    WordBox still = litBox(readFrame());
    ASSERT_TRUE(still.lit);
    renderShowAt(2666 + 665);
    WordBox late = litBox(readFrame());
    EXPECT_EQ(late.top, still.top);
    EXPECT_EQ(late.bottom, still.bottom);
    EXPECT_EQ(late.left, still.left);
    EXPECT_EQ(late.right, still.right);
    int largestShift = 0;
    for (int32_t phase : {165, 166, 200, 250, 300, 400, 450, 499}) {
        renderShowAt(2666 + phase);
        WordBox shaken = litBox(readFrame());
        int shift = std::abs((shaken.top + shaken.bottom) - (still.top + still.bottom)) / 2;
        float bound = 1.36f * 69 * (500 - phase) / 500 + 2;
        EXPECT_LE(shift, bound) << "phase " << phase;
        largestShift = std::max(largestShift, shift);
    }
    EXPECT_GT(largestShift, 2) << "the word never shook";
}
