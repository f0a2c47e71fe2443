// Whole-file reading shared by the loaders.
#include "assets/filebytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

// Fills bytes with the whole file and returns true, or returns false with error naming the path;
// bytes is cleared only after the open succeeds.
bool readFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = path + ": cannot open: " + std::strerror(errno);
        return false;
    }
    bytes.clear();
    uint8_t buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    // The loop ends when fread returns 0 at end of file or on error, and ferror tells the two
    // apart; an empty file succeeds with no bytes.
    bool failed = std::ferror(file);
    std::fclose(file);
    if (failed) error = path + ": read error";
    return !failed;
}
