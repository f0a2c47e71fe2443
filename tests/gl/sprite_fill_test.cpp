// The particle sprites filled only where their texture's lit texels reach: from near (sprites
// magnified, level 0 only) to far (small sprites reading the coarsest, wholly lit levels), in
// a frame with bars and with the camera tilted (quads not parallel to the screen, drawn whole),
// the frame is the same in every byte as with every sprite filled whole, and the trimmed
// field writes fewer fragments where it is near.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include "assets/datapath.h"
#include "assets/packfiles.h"
#include "assets/tga.h"
#include "render/frame.h"
#include "render/overlays.h"
#include "render/random.h"
#include "render/show_state.h"
#include "render/sprite_fill.h"
#include "scenes/particles.h"
#include "tests/support/gl_test.h"

namespace {
TexelBox packParticleTexels() {
    TgaImage image;
    std::string error;
    EXPECT_TRUE(readTga(dataPath(kShowImagePaths[0]), image, error)) << error;
    return texelBoxOf(image.pixels.data(), image.width, image.height);
}

struct View {
    const char* name;
    int width, height;
    float distance, tilt;  // camera distance along -z; rotation about x, degrees
};

struct Drawn {
    Frame frame;
    GLuint64 fragments;
};

// The pack's field from one generator state, drawn once without stepping it.
Drawn drawField(const View& view, const TexelBox& texels) {
    setFrameSize(view.width, view.height);
    setPictureViewport();
    setShowRandomState(7);
    initParticles(-75, 150, -75, 150, 75, -150, 0.5f, 80, 0.1f, 1.2f);
    setParticleTexels(texels);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    setPerspective(90);
    glLoadIdentity();
    glTranslatef(0, 0, -view.distance);
    glRotatef(view.tilt, 1, 0, 0);
    GLuint query = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_SAMPLES_PASSED, query);
    drawParticles(particleTexture);
    glEndQuery(GL_SAMPLES_PASSED);
    Drawn drawn{readFrame(), 0};
    glGetQueryObjectui64v(query, GL_QUERY_RESULT, &drawn.fragments);
    glDeleteQueries(1, &query);
    return drawn;
}
}  // namespace

TEST(SpriteFill, TrimmedSpritesKeepEveryByte) {
    const TexelBox texels = packParticleTexels();
    ASSERT_GT(texels.levels, 0);
    const View kViews[] = {
        {"credits camera", 800, 600, 200, 0}, {"near", 800, 600, 60, 0},
        {"far", 800, 600, 1500, 0},          {"very far", 800, 600, 4000, 0},
        {"with bars", 800, 400, 200, 0},     {"tilted", 800, 600, 200, 25},
    };
    for (const View& view : kViews) {
        const Drawn whole = drawField(view, TexelBox{});
        const Drawn trimmed = drawField(view, texels);
        EXPECT_TRUE(trimmed.frame.rgb == whole.frame.rgb) << view.name;
        EXPECT_LE(trimmed.fragments, whole.fragments) << view.name;
        if (view.distance <= 200 && view.tilt == 0) {
            EXPECT_LT(trimmed.fragments, whole.fragments * 9 / 10) << view.name;
        }
    }
    setFrameSize(800, 600);
    setPictureViewport();
    setParticleTexels(texels);
}
