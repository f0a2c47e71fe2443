// The view test that lets scenes leave out what cannot reach the picture: balls inside,
// straddling and wholly outside each side of the show's 90-degree view, also with the view
// turned (so the rows come from projection x modelview in the right order).
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "render/overlays.h"
#include "render/view_cull.h"

TEST(ViewCull, BallsOutsideOnePlaneOnly) {
    struct Case {
        float turn;  // degrees about y before the test
        Vector3 centre;
        float radius;
        bool outside;
        const char* what;
    };
    // The picture is 4:3, so the side planes at depth 5 lie at x = +-6.67 and y = +-5.
    const Case cases[] = {
        {0, {0, 0, -5}, 1, false, "straight ahead"},
        {0, {0, 0, 5}, 1, true, "behind the eye"},
        {0, {0, 0, 0.5f}, 1, false, "round the eye, reaching the near plane"},
        {0, {20, 0, -5}, 1, true, "right of the view"},
        {0, {-20, 0, -5}, 1, true, "left of the view"},
        {0, {6.5f, 0, -5}, 1, false, "across the right edge"},
        {0, {0, 8, -5}, 1, true, "above the view"},
        {0, {0, -5.5f, -5}, 1, false, "across the lower edge"},
        {0, {0, 0, -6000}, 1, true, "beyond the far plane"},
        {180, {0, 0, 5}, 1, false, "turned round: ahead"},
        {180, {0, 0, -5}, 1, true, "turned round: behind"},
    };
    setPerspective(90);
    glMatrixMode(GL_MODELVIEW);
    for (const Case& c : cases) {
        glLoadIdentity();
        glRotatef(c.turn, 0, 1, 0);
        EXPECT_EQ(ballOutsideView(currentClipRows(), c.centre, c.radius, 0.01), c.outside)
            << c.what;
    }
    glLoadIdentity();
}
