// TGA reader and texture upload. Only the uncompressed 24-bit layout with no image ID, no
// colour map and bottom-left origin is accepted; every other file is refused with a reason.
#include "assets/tga.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "assets/filebytes.h"

namespace {
constexpr size_t kHeaderSize = 18;

// Returns the first reason the header rules out, checked in order: ID length (byte 0), colour map
// and image type (bytes 1 and 2), pixel depth (byte 16) and the origin bits of the descriptor
// (byte 17); null means the layout is accepted.
const char* layoutProblem(const uint8_t* h) {
    if (h[0] != 0) return "has an image ID field (only files without one are supported)";
    if (h[1] != 0 || h[2] == 1 || h[2] == 9) return "is colour-mapped (only true colour is supported)";
    if (h[2] == 10) return "is run-length compressed (only uncompressed images are supported)";
    if (h[2] != 2) return "is not an uncompressed true-colour image (TGA type 2)";
    if (h[16] != 24) return "does not have 24 bits per pixel";
    if (h[17] & 0x20) return "stores its top row first (only bottom-left origin is supported)";
    if (h[17] & 0x10) return "stores its rows right to left";
    return nullptr;
}
}  // namespace

bool parseTga(const uint8_t* data, size_t size, TgaImage& image, std::string& problem) {
    if (size < kHeaderSize) {
        problem = "is shorter than the 18-byte TGA header";
        return false;
    }
    if (const char* reason = layoutProblem(data)) {
        problem = reason;
        return false;
    }
    // Width and height are little-endian 16-bit values at bytes 12 to 15; bytes 0x00 0x02 give
    // 512.
    uint16_t width = uint16_t(data[12] | data[13] << 8);
    uint16_t height = uint16_t(data[14] | data[15] << 8);
    if (width == 0 || height == 0) {
        problem = "has a width or height of 0";
        return false;
    }
    size_t pixelBytes = size_t(width) * height * 3;
    // size is at least 18 here, so the subtraction cannot wrap; any bytes after the pixels are
    // ignored.
    if (size - kHeaderSize < pixelBytes) {
        problem = "is truncated: its " + std::to_string(width) + "x" + std::to_string(height) +
                  " header needs " + std::to_string(pixelBytes) + " bytes of pixels, it holds " +
                  std::to_string(size - kHeaderSize);
        return false;
    }
    image.width = width;
    image.height = height;
    image.pixels.resize(pixelBytes);
    size_t rowBytes = size_t(width) * 3;
    for (size_t row = 0; row < height; ++row) {  // the file's last row is the image's top
        // Output row 0 reads the last stored row; with a height of 4, output rows 0 to 3 come from
        // file rows 3 to 0.
        const uint8_t* in = data + kHeaderSize + (height - 1 - row) * rowBytes;
        uint8_t* out = image.pixels.data() + row * rowBytes;
        for (size_t x = 0; x < rowBytes; x += 3) {
            // The file stores each pixel as blue, green, red; swapping the first and third bytes
            // gives the order GL_RGB reads.
            out[x] = in[x + 2];
            out[x + 1] = in[x + 1];
            out[x + 2] = in[x];
        }
    }
    return true;
}

bool readTga(const std::string& path, TgaImage& image, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!readFileBytes(path, bytes, error)) return false;
    std::string problem;
    if (!parseTga(bytes.data(), bytes.size(), image, problem)) {
        error = path + ": " + problem;
        return false;
    }
    return true;
}

uint16_t uploadTexture(const uint8_t* pixels, uint16_t width, uint16_t height) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // rows of odd widths are not padded
    // Internal format 3 means three components; gluBuild2DMipmaps scales sides that are not powers
    // of two before it builds the levels.
    gluBuild2DMipmaps(GL_TEXTURE_2D, 3, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels);
    return uint16_t(name);
}

bool loadTexture(const std::string& path, uint32_t& handle, std::string& error) {
    TgaImage image;
    if (!readTga(path, image, error)) return false;
    handle = uploadTexture(image.pixels.data(), image.width, image.height);
    // glGenTextures never hands out 0 as a texture name, so 0 is read as failure.
    if (handle == 0) {
        error = path + ": the GL context could not make a texture";
        return false;
    }
    return true;
}
