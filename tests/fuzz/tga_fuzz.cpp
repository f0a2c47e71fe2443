// Fuzz target for the TGA reader: any bytes either become a pixel block of exactly
// width x height x 3 bytes or are refused with a reason; nothing is read out of bounds.
#include <cstdlib>

#include "assets/tga.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TgaImage image;
    std::string problem;
    if (parseTga(data, size, image, problem)) {
        if (image.width == 0 || image.height == 0 ||
            image.pixels.size() != size_t(image.width) * image.height * 3)
            std::abort();
    } else if (problem.empty()) {
        std::abort();
    }
    return 0;
}
