// File writers of the data pack: TGA in the one layout the show reads (type 2, 24 bits, no ID,
// no colour map, bottom row first), plain text and binary files. Folders are created as needed.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "tools/makedata/pack.h"

namespace {
bool writeBytes(const std::string& path, const void* data, size_t size, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = path + ": cannot write: " + std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(data, 1, size, file) == size;
    ok = (std::fclose(file) == 0) && ok;
    if (!ok) error = path + ": write failed: " + std::strerror(errno);
    return ok;
}
}  // namespace

bool writeTgaFile(const std::string& path, const PackImage& image, std::string& error) {
    std::vector<uint8_t> bytes(18 + size_t(image.width) * image.height * 3);
    bytes[2] = 2;  // uncompressed true colour
    bytes[12] = uint8_t(image.width & 0xFF);
    bytes[13] = uint8_t(image.width >> 8);
    bytes[14] = uint8_t(image.height & 0xFF);
    bytes[15] = uint8_t(image.height >> 8);
    bytes[16] = 24;
    uint8_t* out = bytes.data() + 18;
    for (int row = image.height - 1; row >= 0; --row) {  // bottom row first
        const uint8_t* in = image.rgb.data() + size_t(row) * image.width * 3;
        for (int x = 0; x < image.width; ++x, in += 3, out += 3) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
    }
    return writeBytes(path, bytes.data(), bytes.size(), error);
}

bool writeTextFile(const std::string& path, const std::string& text, std::string& error) {
    return writeBytes(path, text.data(), text.size(), error);
}

bool writeBinaryFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    return writeBytes(path, bytes.data(), bytes.size(), error);
}
