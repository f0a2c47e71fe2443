// Main of every GL test: opens the headless context and loads the show's start-up data.
// The context is 800x600 unless OSTREL_GL_TEST_SURFACE=WxH asks for a larger surface (for
// tests that draw frames of other sizes into it); the frame starts at 800x600 either way.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "assets/datapath.h"
#include "platform/offscreen.h"
#include "render/frame.h"
#include "render/scenedata.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    int width = 800, height = 600;
    const char* surface = std::getenv("OSTREL_GL_TEST_SURFACE");
    if (surface && !parseFrameSize(surface, width, height)) {
        std::fprintf(stderr, "OSTREL_GL_TEST_SURFACE: '%s' is not WIDTHxHEIGHT\n", surface);
        return 1;
    }
    if (!offscreenOpen(width, height)) {
        std::fprintf(stderr, "%s\n", offscreenError());
        return 1;
    }
    dataRoot = OSTREL_DATA_DIR;
    std::string error;
    if (!buildSceneData(error) || !loadShowSettings(error) || !loadLoadingImage(error) ||
        !loadShowTextures(error)) {
        std::fprintf(stderr, "start-up failed: %s\n", error.c_str());
        return 1;
    }
    initShowParticles();
    int result = RUN_ALL_TESTS();
    offscreenClose();
    return result;
}
