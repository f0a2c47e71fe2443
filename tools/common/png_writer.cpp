// PNG writing through libpng; errors come back as a message naming the file.
#include "tools/common/png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

bool writePngRgb(const std::string& path, int width, int height, const uint8_t* rgb,
                 bool bottomFirst, std::string& error) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = path + ": cannot write: " + std::strerror(errno);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports encoding errors by jumping back to this setjmp, which then returns nonzero.
    // That lands in this branch, which frees the write structs, closes the file and reports a
    // generic message. The same cleanup runs when either struct cannot be created.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        error = path + ": PNG encoding failed";
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, uint32_t(width), uint32_t(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    size_t rowBytes = size_t(width) * 3;
    for (int row = 0; row < height; ++row) {
        // With bottomFirst the PNG's first row comes from the buffer's last row. For height 4,
        // source rows are written as 3, 2, 1, 0.
        int source = bottomFirst ? height - 1 - row : row;
        png_write_row(png, const_cast<uint8_t*>(rgb + size_t(source) * rowBytes));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only at close, so a failing fclose is still reported as a
    // failed write.
    if (std::fclose(file) != 0) {
        error = path + ": write failed: " + std::strerror(errno);
        return false;
    }
    return true;
}
