// Pack image checks: reads through the show's own TGA reader; the seam measure compares the
// step across a wrap edge with the mean step between neighbouring lines of the same image.
#include "tests/support/pack_images.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// Mean absolute difference between column a and column b (rows likewise when `rows`).
double lineDifference(const TgaImage& image, int a, int b, bool rows) {
    int length = rows ? image.width : image.height;
    double sum = 0;
    for (int i = 0; i < length; ++i)
        for (int c = 0; c < 3; ++c) {
            size_t pa = rows ? (size_t(a) * image.width + i) : (size_t(i) * image.width + a);
            size_t pb = rows ? (size_t(b) * image.width + i) : (size_t(i) * image.width + b);
            sum += std::abs(int(image.pixels[pa * 3 + c]) - int(image.pixels[pb * 3 + c]));
        }
    return sum / (length * 3);
}

// The step across the wrap edge must look like any step between neighbouring lines.
void expectSeamless(const std::string& root, const char* showPath, bool rows) {
    TgaImage image = readPackImage(root, showPath);
    int count = rows ? image.height : image.width;
    ASSERT_GT(count, 2) << showPath;
    double inside = 0;
    for (int i = 0; i + 1 < count; ++i) inside += lineDifference(image, i, i + 1, rows);
    inside /= count - 1;
    EXPECT_LE(lineDifference(image, count - 1, 0, rows), 2.5 * inside + 2)
        << root << " " << showPath << (rows ? " top/bottom" : " left/right");
}
}  // namespace

TgaImage readPackImage(const std::string& root, const char* showPath) {
    TgaImage image;
    std::string error, path = root + (showPath + 4);  // after "data"
    EXPECT_TRUE(readTga(path, image, error)) << error;
    return image;
}

void expectRepeatingTilesSeamless(const std::string& root) {
    const char* both[] = {"data//tunnel1//tunnel4.tga", "data//object//swirl1.tga",
                          "data//city//ablak1.tga",     "data//city//ablak2.tga",
                          "data//city//tex1.tga",       "data//city//tex2.tga",
                          "data//greetz//office//fa2.tga",
                          "data//greetz//office//fa3.tga", "data//greetz//office//marvany3.tga"};
    for (const char* path : both) {
        expectSeamless(root, path, false);
        expectSeamless(root, path, true);
    }
    expectSeamless(root, "data//city//ut1.tga", true);          // repeats along the lane only
    expectSeamless(root, "data//object//sphere1.tga", false);  // wraps round the sphere once
    expectSeamless(root, "data//greetz//office//irodahaz_fal1.tga", false);
}
