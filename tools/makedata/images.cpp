// Placeholder images: a plain gradient in every path the show loads.
#include "assets/packfiles.h"
#include "tools/makedata/pack.h"

namespace {
PackImage gradient(int size) {
    PackImage image{size, size, std::vector<uint8_t>(size_t(size) * size * 3)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint8_t* p = &image.rgb[(size_t(y) * size + x) * 3];
            p[0] = uint8_t(x * 255 / (size - 1));
            p[1] = uint8_t(y * 255 / (size - 1));
            p[2] = 128;
        }
    return image;
}

std::string packPath(const std::string& outDir, const char* showPath) {
    std::string rest = showPath + 4;  // after "data"
    return outDir + rest;
}
}  // namespace

bool writeImages(const std::string& outDir, std::string& error) {
    if (!writeTgaFile(packPath(outDir, kLoadingImagePath), gradient(64), error)) return false;
    for (const char* path : kShowImagePaths)
        if (!writeTgaFile(packPath(outDir, path), gradient(64), error)) return false;
    return true;
}

bool writeContactSheet(const std::string&, const std::string& pngPath, std::string& error) {
    error = pngPath + ": contact sheets are not made yet";
    return false;
}
