// Frame read-back and PNG writing for GL tests.
#include <GL/gl.h>
#include <png.h>

#include <cstdio>

#include "shell/show.h"
#include "shell/timeline.h"
#include "tests/support/gl_test.h"

Frame readFrame() {
    Frame frame{800, 600, std::vector<uint8_t>(800 * 600 * 3)};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 800, 600, GL_RGB, GL_UNSIGNED_BYTE, frame.rgb.data());
    return frame;
}

bool writePng(const std::string& path, const Frame& frame) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, frame.width, frame.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = frame.height - 1; y >= 0; --y)
        png_write_row(png, const_cast<uint8_t*>(frame.at(0, y)));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

void renderShowAt(int32_t t) {
    musicTime = t;
    renderFrame();
    glFinish();
}
