// Main of every GL test: opens the headless context and loads the show's start-up data.
#include <gtest/gtest.h>

#include <cstdio>

#include "assets/datapath.h"
#include "platform/offscreen.h"
#include "render/scenedata.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!offscreenOpen(800, 600)) {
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
