// Whole frames of the tunnel and room stretches as the player draws them: the inversion and
// the white fade over the tunnel, the room's swing on absolute music time, its camera hand-over
// and its closing black fade.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "render/scenedata.h"
#include "scenes/room.h"
#include "scenes/tunnel.h"
#include "render/overlays.h"
#include "render/show_state.h"
#include "tests/support/gl_test.h"

namespace {
// The frame the timeline would draw for one of these scenes, without its transitions.
void startFrame(int lightCode) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    setPerspective(90);
    for (GLenum light : {GL_LIGHT0, GL_LIGHT1, GL_LIGHT2}) glDisable(light);
    glDisable(GL_LIGHTING);
    setupLights(lightCode);
}

Frame tunnelAlone(uint32_t localTime) {
    startFrame('b');
    stepTunnel(localTime);
    drawTunnel();
    return readFrame();
}

Frame roomAlone(int32_t time, uint32_t localTime) {
    musicTime = time;
    startFrame('o');
    stepRoom(localTime);
    drawRoom();
    return readFrame();
}

Frame showAt(int32_t t) {
    renderShowAt(t);
    return readFrame();
}

double meanLevel(const Frame& f) {
    double sum = 0;
    for (uint8_t c : f.rgb) sum += c;
    return sum / f.rgb.size();
}

double meanDifference(const Frame& a, const Frame& b) {
    double sum = 0;
    for (size_t i = 0; i < a.rgb.size(); ++i) sum += std::abs(a.rgb[i] - b.rgb[i]);
    return sum / a.rgb.size();
}

// Every channel of `shown` is `scene` blended towards `level` with `alpha` (or inverted),
// within 2 steps. Mesa's software rasteriser samples a textured frame slightly differently
// every third frame (the same calls, up to about 20 steps on detailed textures), so up to 1%
// of the channels may be off by more.
void expectFrame(const Frame& shown, const Frame& scene, bool inverted, double level,
                 double alpha) {
    size_t off = 0;
    int worst = 0;
    for (size_t i = 0; i < shown.rgb.size(); ++i) {
        double base = inverted ? 255 - scene.rgb[i] : scene.rgb[i];
        double expected = base * (1 - alpha) + level * alpha;
        int error = int(std::lround(std::fabs(shown.rgb[i] - expected)));
        worst = std::max(worst, error);
        if (error > 2) ++off;
    }
    EXPECT_LE(worst, 40);
    EXPECT_LT(off, shown.rgb.size() / 100);
}

void expectBlend(const Frame& shown, const Frame& scene, double level, double alpha) {
    expectFrame(shown, scene, false, level, alpha);
}
}  // namespace

TEST(TunnelFrames, InvertedInTheFirst166MsOfEachBeat) {
    Frame scene = tunnelAlone(88);  // 109400 ms is 88 ms into the stretch
    ASSERT_GT(meanLevel(scene), 40);
    expectFrame(showAt(109400), scene, true, 0, 0);
}

TEST(TunnelFrames, LookingBackShowsTheDarkMouth) {
    // At 115000 ms (5688 ms in) the gaze has turned back towards the mouth: the walls fill
    // the frame except the open mouth, a small black hole; no inversion at this time.
    Frame frame = showAt(115000);
    size_t black = 0, pixels = size_t(frame.width) * frame.height;
    for (size_t i = 0; i < pixels; ++i) {
        const uint8_t* p = &frame.rgb[i * 3];
        if (p[0] == 0 && p[1] == 0 && p[2] == 0) ++black;
    }
    EXPECT_GT(black, pixels / 200);
    EXPECT_LT(black, pixels / 10);
    expectBlend(frame, tunnelAlone(5688), 0, 0);
}

TEST(TunnelFrames, FadesToWhiteOverTheLastFiveSeconds) {
    Frame scene = tunnelAlone(20188);  // 129500 ms
    double alpha = float((20188 - 15999) * 0.00018751172f);
    expectBlend(showAt(129500), scene, 255, alpha);
}

TEST(TunnelFrames, SameBytesWhateverWasDrawnBefore) {
    // Sent vertex by vertex, the walls were cut into draws wherever the driver's vertex
    // buffer ran full, and where the cuts fell changed a few pixels: a frame's bytes depended
    // on how much earlier frames had drawn. Sent as one array, they may not.
    const uint32_t t = 15688;  // 125000 ms
    const Frame alone = tunnelAlone(t);
    ASSERT_GT(meanLevel(alone), 20);
    for (int before = 1; before <= 3; ++before) {
        for (int k = 1; k <= before; ++k) tunnelAlone(t - 16 * uint32_t(k));
        EXPECT_TRUE(tunnelAlone(t).rgb == alone.rgb) << before << " frames drawn before";
    }
}

TEST(RoomFrames, SwingFollowsAbsoluteMusicTime) {
    // The same local time with the music half a swing period (3600 ms) apart shows the
    // groups elsewhere; a whole period (7200 ms) apart gives the same picture.
    Frame first = roomAlone(130625, 1);
    ASSERT_GT(meanLevel(first), 40);
    EXPECT_EQ(meanDifference(first, roomAlone(130625 + 7200, 1)), 0);
    EXPECT_GT(meanDifference(first, roomAlone(130625 + 3600, 1)), 1);
    expectBlend(showAt(130625), first, 0, 0);  // the stretch starts at local time 1
}

TEST(RoomFrames, CameraHandsOverSmoothlyBetweenArcs) {
    // 141282 ms is local time 10658, where the second arc starts at the first one's end.
    Frame before = showAt(141281), after = showAt(141282);
    ASSERT_GT(meanLevel(after), 40);
    EXPECT_LT(meanDifference(before, after), 3);
    EXPECT_GT(meanDifference(after, showAt(141782)), 5);  // half a second on, it has moved
}

TEST(RoomFrames, FadesToBlackFrom149000) {
    Frame scene = roomAlone(150000, 150000 - 130624);
    double alpha = float((150000 - 149000) * 0.00034002040f);
    expectBlend(showAt(150000), scene, 0, alpha);
}
