// Real credits frames, played from the scene's start at 30 frames a second with the pack's
// easing divisor, show the plates the show lists in their columns. Each plate gets a solid
// fixture colour and the particles a black texture, so only the plates reach the frame.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "scenes/credits.h"
#include "render/show_state.h"
#include "tests/support/gl_test.h"

namespace {
struct Colour {
    uint8_t r, g, b;
};

const Colour kBlack = {0, 0, 0};
// Plates 1..8 in draw order.
const Colour kPlateColours[kCreditPlateCount] = {
    {255, 0, 0},   {0, 255, 0},   {0, 0, 255},   {255, 255, 0},
    {0, 255, 255}, {255, 0, 255}, {255, 128, 0}, {128, 0, 255},
};

uint32_t solidTexture(Colour colour) {
    return ::solidTexture(uint8_t(colour.r), uint8_t(colour.g), uint8_t(colour.b));
}

void useFixtureTextures() {
    uint32_t* plates[kCreditPlateCount] = {
        &creditMerikTexture, &creditTolanTexture, &creditOrnTexture,  &creditCodTexture,
        &creditGfxTexture,   &creditMdlTexture,   &creditSyncTexture, &creditZikTexture};
    for (int i = 0; i < kCreditPlateCount; ++i) *plates[i] = solidTexture(kPlateColours[i]);
    particleTexture = solidTexture(kBlack);
}

// Centres of the plate slots on screen (bottom row 0): the columns sit at x = +-150 units,
// offsets 0 and +-75, seen from 200 units with a 90-degree field of view (1.5 pixels a unit).
struct Spot {
    const char* name;
    int x, y;
};
const Spot kSpots[] = {
    {"right column, middle", 625, 300},
    {"left column, top", 175, 412},
    {"left column, middle", 175, 300},
    {"left column, bottom", 175, 188},
};

struct FrameCase {
    int32_t musicTime;
    Colour seen[4];  // per spot above
};
const FrameCase kFrames[] = {
    // Phase 1: plate 1 on the right, plate 8 risen to the top, plate 7 sunk to the bottom.
    {36000, {kPlateColours[0], kPlateColours[7], kBlack, kPlateColours[6]}},
    // Phase 2: plates 1 and 8 faded; plate 2 on the right, 7 climbed to the top, 5 in the
    // middle, 4 slid down to the bottom.
    {42000, {kPlateColours[1], kPlateColours[6], kPlateColours[4], kPlateColours[3]}},
};
}  // namespace

TEST(CreditsFrames, PlatesStandInTheirColumns) {
    easingDivisor = 24;  // as the data pack sets it
    useFixtureTextures();
    const int fps = 30;
    int32_t start = 32047;
    int64_t frame = 0;
    for (const FrameCase& c : kFrames) {
        int32_t t = start;
        while (t < c.musicTime) {
            t = int32_t(start + (frame * 2000 + fps) / (2 * fps));
            renderShowAt(t < c.musicTime ? t : c.musicTime);
            ++frame;
        }
        Frame picture = readFrame();
        for (int s = 0; s < 4; ++s) {
            const uint8_t* p = picture.at(kSpots[s].x, kSpots[s].y);
            const Colour& want = c.seen[s];
            SCOPED_TRACE(testing::Message() << c.musicTime << " ms, " << kSpots[s].name);
            EXPECT_NEAR(p[0], want.r, 3);
            EXPECT_NEAR(p[1], want.g, 3);
            EXPECT_NEAR(p[2], want.b, 3);
        }
    }
}
