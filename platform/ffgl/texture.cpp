// Texture uploads and read-backs in the desktop formats the show uses: the legacy component
// counts as internal formats, BGRA, any type of an all-zero start image, and mipmaps built
// from the full image.
#include <cstring>
#include <vector>

#include "platform/ffgl/state.h"

namespace {
// Component counts 3 and 4 and unsized GL_RGB/GL_RGBA pick the stored format; any other internal
// format follows the client format, so GL_BGR gives GL_RGB and GL_BGRA gives GL_RGBA.
GLenum sizedFormat(GLint internalFormat, GLenum format) {
    if (internalFormat == 3 || internalFormat == GL_RGB) return GL_RGB;
    if (internalFormat == 4 || internalFormat == GL_RGBA) return GL_RGBA;
    return format == GL_RGB || format == GL_BGR ? GL_RGB : GL_RGBA;
}

int components(GLenum format) { return format == GL_RGB || format == GL_BGR ? 3 : 4; }

// Tightly packed 8-bit pixels in RGB or RGBA order from what the caller handed over.
std::vector<uint8_t> toBytes(GLsizei width, GLsizei height, GLenum format, GLenum type,
                             const void* pixels, GLenum target) {
    // Input and output component counts can differ: RGBA data into an RGB texture drops alpha, and
    // RGB data into RGBA gets alpha 255.
    const int in = components(format), out = components(target);
    std::vector<uint8_t> bytes(size_t(width) * height * out, 0);
    // A null image still yields a zeroed buffer of the full size, so the texture is allocated and
    // all zero whatever the type.
    if (!pixels) return bytes;
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    // Any type other than GL_UNSIGNED_BYTE is read as 4 bytes per component.
    const size_t size = type == GL_UNSIGNED_BYTE ? 1 : 4;
    size_t row = size_t(width) * in * size;
    // Source rows are padded to the caller's unpack alignment: 3 RGB byte pixels are 9 bytes, so a
    // row is 12 at alignment 4.
    row = (row + alignment - 1) / alignment * alignment;
    const bool swap = format == GL_BGRA || format == GL_BGR;
    for (GLsizei y = 0; y < height; ++y) {
        const uint8_t* source = static_cast<const uint8_t*>(pixels) + row * y;
        for (GLsizei x = 0; x < width; ++x) {
            uint8_t pixel[4] = {0, 0, 0, 255};
            for (int k = 0; k < in; ++k) {
                const uint8_t* at = source + (size_t(x) * in + k) * size;
                if (type == GL_UNSIGNED_BYTE) pixel[k] = *at;
                else if (type == GL_UNSIGNED_INT) pixel[k] = uint8_t((uint32_t(at[3]) << 24 | uint32_t(at[2]) << 16 | uint32_t(at[1]) << 8 | at[0]) >> 24);
                else {
                    float value;
                    std::memcpy(&value, at, 4);
                    // Floats are clamped to 0..1 and rounded, so 0.5 becomes 128.
                    value = value < 0 ? 0 : value > 1 ? 1 : value;
                    pixel[k] = uint8_t(value * 255 + 0.5f);
                }
            }
            // BGR(A) is turned into RGB(A) order here, before the alpha or padding is dropped.
            if (swap) std::swap(pixel[0], pixel[2]);
            std::memcpy(&bytes[(size_t(y) * width + x) * out], pixel, size_t(out));
        }
    }
    return bytes;
}

void upload(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
            GLenum format, GLenum type, const void* pixels) {
    const GLenum stored = sizedFormat(internalFormat, format);
    std::vector<uint8_t> bytes = toBytes(width, height, format, type, pixels, stored);
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    // The converted bytes are tightly packed, so alignment 1 is set for the upload, and the
    // caller's value is restored at 132.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(target, level, GLint(stored), width, height, 0, stored, GL_UNSIGNED_BYTE,
                 bytes.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}
}  // namespace

void ffTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                  GLint, GLenum format, GLenum type, const void* pixels) {
    // Any state change ends a pending merged draw, so it is flushed before the texture changes.
    ffFlush();
    upload(target, level, internalFormat, width, height, format, type, pixels);
}

GLint ffBuild2DMipmaps(GLenum target, GLint components, GLsizei width, GLsizei height,
                       GLenum format, GLenum type, const void* pixels) {
    ffFlush();
    upload(target, 0, components, width, height, format, type, pixels);
    // GL builds the levels from the level-0 image just uploaded; 0 is returned whether or not it
    // succeeds.
    glGenerateMipmap(target);
    return 0;
}

// ES reads RGBA bytes; other layouts are made from them.
void ffReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                  void* pixels) {
    ffFlush();
    // Only 8-bit layouts other than RGBA are converted here; every other request goes to
    // glReadPixels unchanged.
    if ((format == GL_RGBA && type == GL_UNSIGNED_BYTE) || type != GL_UNSIGNED_BYTE) {
        glReadPixels(x, y, width, height, format, type, pixels);
        return;
    }
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    GLint alignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    // RGBA byte rows are always multiples of 4 bytes, so this scratch buffer has no padding.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    const int out = components(format);
    size_t row = size_t(width) * out;
    // Output rows follow the caller's pack alignment, read before it was changed.
    row = (row + alignment - 1) / alignment * alignment;
    for (GLsizei j = 0; j < height; ++j)
        for (GLsizei i = 0; i < width; ++i) {
            const uint8_t* source = &rgba[(size_t(j) * width + i) * 4];
            uint8_t* target = static_cast<uint8_t*>(pixels) + row * j + size_t(i) * out;
            std::memcpy(target, source, size_t(out));
            if (format == GL_BGRA || format == GL_BGR) std::swap(target[0], target[2]);
        }
}
