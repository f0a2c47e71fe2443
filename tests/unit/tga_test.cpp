// TGA parsing: row order and channel swap, odd sizes, and every layout the show refuses.
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/tga.h"

namespace {
// Builds an uncompressed 24-bit true-colour TGA: an 18-byte header with type 2 at byte 2,
// little-endian width and height at bytes 12 to 15 and depth at byte 16, then the pixel bytes as
// given. Bytes 0, 1 and 17 stay 0, so there is no image ID, no colour map and rows run bottom
// first.
std::vector<uint8_t> tgaFile(uint16_t width, uint16_t height, std::vector<uint8_t> bgrBottomFirst) {
    std::vector<uint8_t> file(18 + bgrBottomFirst.size(), 0);
    std::copy(bgrBottomFirst.begin(), bgrBottomFirst.end(), file.begin() + 18);
    file[2] = 2;
    file[12] = uint8_t(width);
    file[13] = uint8_t(width >> 8);
    file[14] = uint8_t(height);
    file[15] = uint8_t(height >> 8);
    file[16] = 24;
    return file;
}
}  // namespace

TEST(Tga, TopRowComesFirstInRgbOrder) {
    // File rows, bottom first: blue, blue / red, red.
    std::vector<uint8_t> file = tgaFile(2, 2, {255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255});
    TgaImage image;
    std::string problem;
    ASSERT_TRUE(parseTga(file.data(), file.size(), image, problem)) << problem;
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 2);
    const std::vector<uint8_t> expected = {255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255};
    EXPECT_EQ(image.pixels, expected);
}

TEST(Tga, SidesNeedNotBePowersOfTwo) {
    // A 300-pixel row is 900 bytes, so rows carry no padding.
    std::vector<uint8_t> file = tgaFile(300, 200, std::vector<uint8_t>(300 * 200 * 3, 7));
    TgaImage image;
    std::string problem;
    ASSERT_TRUE(parseTga(file.data(), file.size(), image, problem)) << problem;
    EXPECT_EQ(image.pixels.size(), 300u * 200u * 3u);
}

TEST(Tga, OtherLayoutsAndDamagedFilesAreRefusedWithAReason) {
    struct Case {
        const char* name;
        size_t offset;
        uint8_t value;
        const char* reasonPart;
    };
    const Case cases[] = {
        {"image ID", 0, 5, "image ID"},
        {"colour map", 1, 1, "colour-mapped"},
        {"colour-mapped type", 2, 1, "colour-mapped"},
        {"run-length", 2, 10, "run-length"},
        {"grey", 2, 3, "true-colour"},
        {"32 bits", 16, 32, "24 bits"},
        {"top-left origin", 17, 0x20, "top row first"},
        {"zero width", 12, 0, "width or height of 0"},
    };
    for (const Case& c : cases) {
        // A valid 1 by 1 file, with a single header byte overwritten per case.
        std::vector<uint8_t> file = tgaFile(1, 1, {1, 2, 3});
        file[c.offset] = c.value;
        TgaImage image;
        std::string problem;
        EXPECT_FALSE(parseTga(file.data(), file.size(), image, problem)) << c.name;
        EXPECT_NE(problem.find(c.reasonPart), std::string::npos) << c.name << ": " << problem;
    }
    // The header claims 65535 × 65535 × 3 pixel bytes, about 12.9 billion, but only 3 follow.
    std::vector<uint8_t> huge = tgaFile(65535, 65535, {1, 2, 3});
    TgaImage image;
    std::string problem;
    EXPECT_FALSE(parseTga(huge.data(), huge.size(), image, problem));
    EXPECT_NE(problem.find("truncated"), std::string::npos) << problem;
    // Ten bytes is shorter than the 18-byte header.
    EXPECT_FALSE(parseTga(huge.data(), 10, image, problem));
    EXPECT_NE(problem.find("header"), std::string::npos) << problem;
}

TEST(Tga, MissingFileNamesTheFile) {
    TgaImage image;
    std::string error;
    EXPECT_FALSE(readTga("/nonexistent/dir/x.tga", image, error));
    EXPECT_NE(error.find("/nonexistent/dir/x.tga"), std::string::npos) << error;
}
