// Writes 8-bit RGB PNG files with libpng (frames, contact sheets).
#pragma once
#include <cstdint>
#include <string>

// `rgb` holds height rows of width * 3 bytes; bottomFirst says the rows run bottom to top
// (as glReadPixels returns them).
bool writePngRgb(const std::string& path, int width, int height, const uint8_t* rgb,
                 bool bottomFirst, std::string& error);
