// Reads uncompressed 24-bit TGA images (type 2, no ID, no colour map, bottom row first) and
// turns them into mipmapped GL textures. Anything else is refused with a message.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TgaImage {
    uint16_t width = 0, height = 0;
    std::vector<uint8_t> pixels;  // RGB, top row of the image first
};

// Parses a whole file held in memory; `problem` says what is wrong (without the file name).
bool parseTga(const uint8_t* data, size_t size, TgaImage& image, std::string& problem);
// Reads a file; `error` names the file and the problem.
bool readTga(const std::string& path, TgaImage& image, std::string& error);
// Makes a mipmapped RGB texture; leaves texturing enabled and the texture bound.
uint16_t uploadTexture(const uint8_t* pixels, uint16_t width, uint16_t height);
bool loadTexture(const std::string& path, uint32_t& handle, std::string& error);
