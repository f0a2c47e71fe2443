// Fuzz target for the settings reader: any text either gives a finite easing divisor of at
// least 1 (it divides every frame) or is refused with a reason.
#include <cmath>
#include <cstdlib>

#include "assets/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ShowSettings settings;
    std::string problem;
    std::string text(reinterpret_cast<const char*>(data), size);
    if (parseSettings(text, settings, problem)) {
        if (!std::isfinite(settings.easingDivisor) || settings.easingDivisor < 1) std::abort();
    } else if (problem.empty()) {
        std::abort();
    }
    return 0;
}
