// Minimal settings reader (replaced by the checked one from the shell work).
#include "assets/settings.h"

#include <cstdio>

bool parseSettings(const std::string& text, ShowSettings& settings, std::string& problem) {
    if (std::sscanf(text.c_str(), "%f %d", &settings.easingDivisor, &settings.particleHoldModulus) != 2) {
        problem = "cannot read two numbers";
        return false;
    }
    return true;
}

bool readSettings(const std::string& path, ShowSettings& settings, std::string& error) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = path + ": cannot open";
        return false;
    }
    char buffer[256] = {};
    std::fread(buffer, 1, sizeof buffer - 1, file);
    std::fclose(file);
    std::string problem;
    if (!parseSettings(buffer, settings, problem)) {
        error = path + ": " + problem;
        return false;
    }
    return true;
}
