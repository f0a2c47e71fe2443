// The office scene drawn for real with solid-colour stand-ins for its textures, so each
// surface can be told apart in the pixels: which logo hangs on which door and on which
// side, and what the frames of the walk show (wing, door 1, upper corridor, closing fade).
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "scenes/office.h"
#include "scenes/storey.h"
#include "render/show_state.h"
#include "tests/support/gl_test.h"

namespace {
struct Rgb {
    int r, g, b;
};

// Stand-in colours. Lighting only scales a texel, so under lights a surface keeps the
// direction of its colour; without lights it shows the colour exactly.
const Rgb kWood = {255, 255, 0};     // slot 0: leaves and side bands
const Rgb kRail = {0, 255, 255};     // slot 1
const Rgb kMarble = {255, 0, 0};     // slot 2: floors and steps
const Rgb kIron = {255, 0, 255};     // slot 3
const Rgb kWall = {0, 0, 255};       // slot 5
const Rgb kCeiling = {0, 255, 0};    // slot 6
const Rgb kOwnLogo = {255, 255, 255};

Rgb logoColour(int logo, bool distinct) {  // greeting logo 1..14
    return distinct ? Rgb{255, 10 * logo, 128} : Rgb{255, 128, 0};
}

uint32_t solidTexture(Rgb c) { return ::solidTexture(uint8_t(c.r), uint8_t(c.g), uint8_t(c.b)); }

// Replaces the office's textures for the rest of this test program; with distinctLogos
// every greeting logo gets its own colour, otherwise they share one plate colour.
void useStandInTextures(bool distinctLogos) {
    const struct {
        int slot;
        Rgb colour;
    } slots[] = {{0, kWood}, {1, kRail}, {2, kMarble}, {3, kIron}, {5, kWall}, {6, kCeiling}};
    for (const auto& s : slots) officeTextures[s.slot] = uint16_t(solidTexture(s.colour));
    for (int logo = 1; logo <= 14; ++logo)
        greetingLogos[logo - 1] = uint16_t(solidTexture(logoColour(logo, distinctLogos)));
    ownLogoTexture = solidTexture(kOwnLogo);
}

enum Surface { kMarbleFloor, kCeilingSurface, kWallSurface, kWoodSurface, kPlate, kWhite, kDark, kOther };

// The stand-in whose colour direction is nearest to the pixel's.
Surface classify(const uint8_t* p) {
    if (std::max({p[0], p[1], p[2]}) < 24) return kDark;
    const struct {
        Surface surface;
        Rgb colour;
    } refs[] = {{kMarbleFloor, kMarble}, {kCeilingSurface, kCeiling}, {kWallSurface, kWall},
                {kWoodSurface, kWood}, {kPlate, logoColour(1, false)}, {kWhite, kOwnLogo},
                {kOther, kRail}, {kOther, kIron}};
    Surface best = kOther;
    double bestCos = -1;
    const double length = std::sqrt(double(p[0]) * p[0] + double(p[1]) * p[1] + double(p[2]) * p[2]);
    for (const auto& ref : refs) {
        const Rgb& c = ref.colour;
        const double cos = (p[0] * c.r + p[1] * c.g + p[2] * c.b) /
                           (length * std::sqrt(double(c.r * c.r + c.g * c.g + c.b * c.b)));
        if (cos > bestCos) bestCos = cos, best = ref.surface;
    }
    return best;
}

// Share of a window-space rectangle (x0..x1, y0..y1 exclusive, origin bottom left) showing s.
double share(const Frame& f, Surface s, int x0, int y0, int x1, int y1) {
    int hits = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) hits += classify(f.at(x, y)) == s;
    return double(hits) / double((x1 - x0) * (y1 - y0));
}

double frameShare(const Frame& f, Surface s) { return share(f, s, 0, 0, 800, 600); }

bool sameColour(const uint8_t* p, Rgb c) {
    return std::abs(p[0] - c.r) <= 1 && std::abs(p[1] - c.g) <= 1 && std::abs(p[2] - c.b) <= 1;
}

// Orthographic close-up of one door's plate height, seen from 0.5 in front of the door
// along `facing` (the direction its front should face).
void lookAtDoor(Vector3 centre, float facing) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -0.75, 0.75, 0, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const float plateY = centre.y + 0.7f;
    gluLookAt(centre.x, plateY, centre.z + 0.5f * facing, centre.x, plateY, centre.z, 0, 1, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawOfficeDoors();
    glFinish();
}
}  // namespace

TEST(OfficeDoors, EachPlateShowsItsLogoOnTheSideItFaces) {
    useStandInTextures(true);
    constexpr int kOwn = 0;
    const struct {
        Vector3 centre;
        float facing;  // +1: front towards +z
        int logo;      // greeting logo 1..14 or kOwn
    } doors[] = {
        {{5.5f, 1, -8.46f}, 1, 1},     {{1.5f, 1, -8.46f}, 1, 2},     {{1.5f, 1, -5.56f}, -1, 3},
        {{1.5f, 4, -5.56f}, -1, 4},    {{-2.5f, 4, -5.56f}, -1, 5},   {{-6.5f, 4, -5.56f}, -1, 6},
        {{-10.5f, 4, -5.56f}, -1, 7},  {{-14.5f, 4, -5.56f}, -1, 8},  {{-18.5f, 4, -5.56f}, -1, kOwn},
        {{-22.5f, 4, -5.56f}, -1, kOwn}, {{-26.5f, 4, -5.56f}, -1, kOwn}, {{-30.5f, 4, -5.56f}, -1, kOwn},
        {{-34.5f, 4, -5.56f}, -1, kOwn}, {{-34.5f, 4, -8.46f}, 1, kOwn},  {{-30.5f, 4, -8.46f}, 1, kOwn},
        {{-26.5f, 4, -8.46f}, 1, kOwn},  {{-22.5f, 4, -8.46f}, 1, kOwn},  {{-18.5f, 4, -8.46f}, 1, kOwn},
        {{-14.5f, 4, -8.46f}, 1, 9},   {{-10.5f, 4, -8.46f}, 1, 10},  {{-6.5f, 4, -8.46f}, 1, 11},
        {{-2.5f, 4, -8.46f}, 1, 12},   {{1.5f, 4, -8.46f}, 1, 13},    {{5.5f, 4, -8.46f}, 1, 14},
    };
    glDisable(GL_LIGHTING);
    glColor4f(1, 1, 1, 1);
    int number = 0;
    for (const auto& door : doors) {
        ++number;
        const Rgb plate = door.logo == kOwn ? kOwnLogo : logoColour(door.logo, true);
        lookAtDoor(door.centre, door.facing);
        Frame front = readFrame();
        EXPECT_TRUE(sameColour(front.at(400, 300), plate)) << "door " << number << " plate";
        EXPECT_TRUE(sameColour(front.at(400, 40), kWood)) << "door " << number << " leaf below";
        EXPECT_TRUE(sameColour(front.at(250, 300), kWood)) << "door " << number << " leaf beside";
        lookAtDoor(door.centre, -door.facing);
        Frame back = readFrame();
        EXPECT_TRUE(sameColour(back.at(400, 300), kWood)) << "door " << number << " back";
    }
}

TEST(OfficeStorey, LandingAndDividerTakeTheWallTextureStepsTheMarble) {
    useStandInTextures(false);
    const struct {
        float x, z;  // looked at straight down from y 3.5
        Rgb colour;
        const char* what;
    } cases[] = {
        {0, -3.35f, kWall, "landing slab, drawn with the walls' texture still bound"},
        {2.5f, -3.35f, kWall, "top of the wall between the flights"},
        {2.5f, -2.3f, kMarble, "lower flight"},
        {2.5f, -4.4f, kMarble, "upper flight"},
    };
    glDisable(GL_LIGHTING);
    glColor4f(1, 1, 1, 1);
    for (const auto& c : cases) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-0.04, 0.04, -0.03, 0.03, 0, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(c.x, 3.5, c.z, c.x, 0, c.z, 0, 0, -1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        drawStorey();
        glFinish();
        EXPECT_TRUE(sameColour(readFrame().at(400, 300), c.colour)) << c.what;
    }
}

// One program run, in order: the walk's frames, then the closing frame, which keeps the
// camera of the last frame drawn before the path's end.
TEST(OfficeFrames, WalkZoomCorridorAndClosingFade) {
    useStandInTextures(false);

    renderShowAt(64003);  // in the side wing, looking down it towards the corridor
    const Frame wing = readFrame();
    EXPECT_GT(share(wing, kMarbleFloor, 300, 0, 500, 60), 0.9);
    EXPECT_GT(share(wing, kCeilingSurface, 300, 540, 500, 600), 0.9);
    EXPECT_GT(share(wing, kWallSurface, 0, 250, 60, 350), 0.9);
    EXPECT_GT(share(wing, kWallSurface, 740, 250, 800, 350), 0.9);
    EXPECT_LT(frameShare(wing, kPlate), 0.01);

    renderShowAt(70000);  // zoomed in (30 degrees) on door 1 and its plate
    const Frame zoom = readFrame();
    EXPECT_GT(frameShare(zoom, kWoodSurface), 0.10);
    EXPECT_GT(frameShare(zoom, kPlate), 0.01);
    EXPECT_GT(frameShare(zoom, kWallSurface), 0.4);

    renderShowAt(76002);  // the upper corridor between two rows of doors
    const Frame corridor = readFrame();
    EXPECT_GT(share(corridor, kWoodSurface, 0, 0, 270, 600), 0.05);
    EXPECT_GT(share(corridor, kWoodSurface, 530, 0, 800, 600), 0.05);
    EXPECT_GT(share(corridor, kPlate, 0, 0, 400, 600), 0.002);
    EXPECT_GT(share(corridor, kPlate, 400, 0, 800, 600), 0.002);
    EXPECT_GT(share(corridor, kMarbleFloor, 200, 0, 600, 100), 0.5);
    EXPECT_GT(share(corridor, kCeilingSurface, 200, 540, 600, 600), 0.5);

    // Local 22998: the camera is where 76002 left it, the view narrowed to about 18
    // degrees and darkened by alpha 0.4230; the centre ray hits the same lit floor point.
    renderShowAt(87000);
    const Frame closing = readFrame();
    const float keep = 1 - 0.42300618f;
    const uint8_t* before = corridor.at(400, 300);
    const uint8_t* after = closing.at(400, 300);
    EXPECT_EQ(classify(before), kMarbleFloor);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(after[c], before[c] * keep, 2.0) << "channel " << c;
    int brightest = 0;
    for (uint8_t v : closing.rgb) brightest = std::max(brightest, int(v));
    EXPECT_LE(brightest, int(255 * keep) + 1);
    EXPECT_GT(brightest, 60);
}
