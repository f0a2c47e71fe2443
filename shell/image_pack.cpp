// The image pack in use and the switch between the default and the sharper one. Reads TGA
// files from either pack's folder; a switch replaces each texture's images under the same GL
// name (the texture binding is restored; texturing's enable is left as it was).
#include "shell/image_pack.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "assets/datapath.h"
#include "assets/packfiles.h"
#include "assets/tga.h"
#include "render/show_state.h"
#include "shell/startup.h"

namespace {
using Clock = std::chrono::steady_clock;
// How long the picture must stay across the line before the images follow it.
constexpr std::chrono::milliseconds kSettleTime{300};
constexpr int kImageCount = 1 + kShowImageCount;  // the loading image, then the show's

struct {
    bool follows = false;
    std::string sharpRoot;
    bool sharp = false;          // the images in the textures now come from the sharper pack
    bool crossing = false;       // the picture is on the other side of the line
    Clock::time_point crossedAt;
    std::string program = "ostrel";
} pack;

bool wantsSharp(int pictureRows) { return pack.follows && pictureRows > kSharpPackAboveRows; }

const char* imagePath(int i) { return i == 0 ? kLoadingImagePath : kShowImagePaths[i - 1]; }

uint32_t& textureOf(int i, uint32_t& scratch) {
    if (i == 0) return loadingTexture;
    scratch = showImageTexture(i - 1);
    return scratch;
}

// Maps a show path "data//..." into the folder of either pack.
std::string packPath(bool sharp, const char* showPath) {
    if (!sharp) return dataPath(showPath);
    return pack.sharpRoot + (showPath + 4);
}

std::string packName(bool sharp) {
    return sharp ? pack.sharpRoot + " (sharper, scale 2)" : dataRoot + " (default)";
}

// Reads images first..last of one pack into memory; false at the first that fails.
bool readImages(bool sharp, int first, int last, std::vector<TgaImage>& images,
                std::string& error) {
    images.assign(size_t(last - first + 1), TgaImage());
    for (int i = first; i <= last; ++i)
        if (!readTga(packPath(sharp, imagePath(i)), images[size_t(i - first)], error)) return false;
    return true;
}

// A texture made anew under the name it already has, with the parameters every show image has.
void replaceTexture(GLuint name, const TgaImage& image) {
    glDeleteTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gluBuild2DMipmaps(GL_TEXTURE_2D, 3, image.width, image.height, GL_RGB, GL_UNSIGNED_BYTE,
                      image.pixels.data());
}

// Puts images first.. into their textures: new ones while they have none yet, else the same
// names with new contents.
bool uploadImages(int first, const std::vector<TgaImage>& images, std::string& error) {
    for (size_t k = 0; k < images.size(); ++k) {
        const int i = first + int(k);
        uint32_t scratch = 0;
        const uint32_t handle = textureOf(i, scratch);
        if (handle != 0) {
            replaceTexture(handle, images[k]);
            continue;
        }
        const uint32_t made = uploadTexture(images[k].pixels.data(), images[k].width,
                                            images[k].height);
        if (made == 0) {
            error = packPath(pack.sharp, imagePath(i)) + ": the GL context could not make a texture";
            return false;
        }
        if (i == 0) loadingTexture = made;
        else setShowImageTexture(i - 1, made);
    }
    return true;
}

// Loads images first..last from the sharper pack when `sharp`, falling back to the default.
bool loadImages(bool sharp, int first, int last, std::string& error) {
    std::vector<TgaImage> images;
    if (sharp) {
        std::string problem;
        if (readImages(true, first, last, images, problem)) {
            pack.sharp = true;
            return uploadImages(first, images, error);
        }
        std::fprintf(stderr, "%s: the sharper images cannot be used (%s); the default pack's "
                             "are shown\n", pack.program.c_str(), problem.c_str());
        pack.follows = false;  // a pack that failed once is not tried again
        if (first > 0) first = 0;  // the loading image too: every image from one pack
    }
    pack.sharp = false;
    return readImages(false, first, last, images, error) && uploadImages(first, images, error);
}
}  // namespace

void imagePackFollowsPicture(const std::string& sharpRoot) {
    pack.follows = true;
    pack.sharpRoot = sharpRoot;
}

bool loadPackLoadingImage(int pictureRows, std::string& error) {
    return loadImages(wantsSharp(pictureRows), 0, 0, error);
}

bool loadPackShowImages(const char* program, std::string& error) {
    if (program) pack.program = program;
    if (!loadImages(pack.sharp, 1, kShowImageCount, error)) return false;
    if (program) std::fprintf(stderr, "%s: images from %s\n", program, packName(pack.sharp).c_str());
    return true;
}

void followImagePack(int pictureRows) {
    if (!pack.follows || wantsSharp(pictureRows) == pack.sharp) {
        pack.crossing = false;
        return;
    }
    const Clock::time_point now = Clock::now();
    if (!pack.crossing) {
        pack.crossing = true;
        pack.crossedAt = now;
    }
    if (now - pack.crossedAt < kSettleTime) return;
    pack.crossing = false;
    const bool toSharp = !pack.sharp;
    std::vector<TgaImage> images;
    std::string error;
    if (!readImages(toSharp, 0, kShowImageCount, images, error)) {
        std::fprintf(stderr, "%s: the images of %s cannot be used (%s); the images stay as "
                             "they are\n", pack.program.c_str(), packName(toSharp).c_str(),
                     error.c_str());
        pack.follows = false;
        return;
    }
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    pack.sharp = toSharp;
    uploadImages(0, images, error);  // every texture exists already: replacing cannot fail
    glBindTexture(GL_TEXTURE_2D, GLuint(bound));
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - now).count();
    std::fprintf(stderr, "%s: images from %s for a picture of %d rows, reloaded in %.0f ms\n",
                 pack.program.c_str(), packName(pack.sharp).c_str(), pictureRows, ms);
}
