// A pack made with `ostrel_makedata --scale 2` beside the build's own pack: the same files,
// every image twice as wide and high and, averaged back down, the same picture; its tiles
// still repeat without a seam; the show loads it and draws the same frames from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "assets/datapath.h"
#include "assets/packfiles.h"
#include "shell/startup.h"
#include "tests/support/gl_test.h"
#include "tests/support/pack_images.h"

namespace fs = std::filesystem;

namespace {
constexpr int kBlock = 16;  // base pixels per side of the blocks whose means are compared

struct Likeness {
    double meanDifference = 0;  // mean absolute difference per channel, 0..255
    double worstBlock = 0;      // the largest difference of one block's channel means
};

// The 2x image averaged over 2x2 pixels, against the base image, channel by channel.
Likeness compareHalved(const TgaImage& base, const TgaImage& large) {
    Likeness result;
    int blocksX = (base.width + kBlock - 1) / kBlock, blocksY = (base.height + kBlock - 1) / kBlock;
    std::vector<double> blockSum(size_t(blocksX) * blocksY * 3, 0.0);
    std::vector<int> blockCount(size_t(blocksX) * blocksY, 0);
    for (int y = 0; y < base.height; ++y)
        for (int x = 0; x < base.width; ++x) {
            size_t block = size_t(y / kBlock) * blocksX + x / kBlock;
            ++blockCount[block];
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        sum += large.pixels[(size_t(2 * y + dy) * large.width + 2 * x + dx) * 3 + c];
                double difference = sum / 4.0 - base.pixels[(size_t(y) * base.width + x) * 3 + c];
                result.meanDifference += std::abs(difference);
                blockSum[block * 3 + c] += difference;
            }
        }
    result.meanDifference /= double(base.width) * base.height * 3;
    for (size_t block = 0; block < blockCount.size(); ++block)
        for (int c = 0; c < 3; ++c)
            result.worstBlock = std::max(
                result.worstBlock, std::abs(blockSum[block * 3 + c] / blockCount[block]));
    return result;
}

std::set<std::string> filesUnder(const std::string& root) {
    std::set<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), root).string());
    return files;
}

std::vector<const char*> packImagePaths() {
    std::vector<const char*> paths = {kLoadingImagePath};
    paths.insert(paths.end(), std::begin(kShowImagePaths), std::end(kShowImagePaths));
    return paths;
}

double meanDifference(const Frame& a, const Frame& b) {
    double sum = 0;
    for (size_t i = 0; i < a.rgb.size(); ++i) sum += std::abs(a.rgb[i] - b.rgb[i]);
    return sum / double(a.rgb.size());
}
}  // namespace

class ScaledPack : public testing::Test {
protected:
    static std::string pack;  // the scale-2 pack, made once for the suite

    static void SetUpTestSuite() {
        char folder[] = "/tmp/ostrel_pack2_XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        pack = folder;
        std::string command = std::string(OSTREL_BIN_DIR) + "/ostrel_makedata '" + pack +
                              "' --scale 2 > '" + pack + ".log' 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    static void TearDownTestSuite() {
        std::error_code ignored;
        fs::remove_all(pack, ignored);
        fs::remove(pack + ".log", ignored);
    }
};
std::string ScaledPack::pack;

TEST_F(ScaledPack, HasTheSameFilesAsTheBasePack) {
    EXPECT_EQ(filesUnder(pack), filesUnder(OSTREL_DATA_DIR));
}

TEST_F(ScaledPack, EveryImageIsTwiceAsLargeAndTheSamePicture) {
    for (const char* path : packImagePaths()) {
        TgaImage base = readPackImage(OSTREL_DATA_DIR, path);
        TgaImage large = readPackImage(pack, path);
        ASSERT_EQ(large.width, 2 * base.width) << path;
        ASSERT_EQ(large.height, 2 * base.height) << path;
        // Letters set at twice the size round to slightly other places, fine stripes alias
        // differently: a few levels on average, a few tens in the worst block. Text or a
        // frame drawn at the wrong size or place costs a hundred or more there.
        Likeness likeness = compareHalved(base, large);
        EXPECT_LE(likeness.meanDifference, 12.0) << path;
        EXPECT_LE(likeness.worstBlock, 40.0) << path;
    }
}

TEST_F(ScaledPack, TilesStillRepeatWithoutSeam) { expectRepeatingTilesSeamless(pack); }

TEST_F(ScaledPack, TheShowDrawsTheSameFramesFromIt) {
    // City, office, tunnel, room and closing: frames that depend only on the music time (the
    // opening's blur and the credits' easing and particles move on with every frame drawn).
    const int32_t times[] = {25000, 70000, 115000, 140000, 156000};
    std::vector<Frame> baseFrames;
    for (int32_t t : times) {
        renderShowAt(t);
        baseFrames.push_back(readFrame());
    }
    dataRoot = pack;
    std::string error;
    ASSERT_TRUE(loadLoadingImage(error) && loadShowTextures(error)) << error;
    double largest = 0;
    for (size_t i = 0; i < baseFrames.size(); ++i) {
        renderShowAt(times[i]);
        double difference = meanDifference(readFrame(), baseFrames[i]);
        EXPECT_LE(difference, 5.0) << "at " << times[i];
        largest = std::max(largest, difference);
    }
    EXPECT_GT(largest, 0.5) << "the frames did not change: were the larger textures used?";
    dataRoot = OSTREL_DATA_DIR;  // the other suites draw with the base pack
    ASSERT_TRUE(loadLoadingImage(error) && loadShowTextures(error)) << error;
}
