// Option values of the programs' command lines, checked with messages that name the value.
#include "shell/command_line.h"

#include <cerrno>
#include <cstdlib>

#include "render/frame.h"

namespace {
// ", not 'VALUE'" when the option has a value to quote.
std::string givenValue(int argc, char** argv, int i) {
    // When the option is the last argument there is no value to quote, so the message ends after
    // what the option needs.
    return i + 1 < argc ? std::string(", not '") + argv[i + 1] + "'" : std::string();
}
}  // namespace

bool parseWholeNumber(const char* text, int64_t low, int64_t high, int64_t& value) {
    char* end = nullptr;
    // errno is cleared first so that an ERANGE left by an earlier call is not read as this
    // number's overflow.
    errno = 0;
    long long v = std::strtoll(text, &end, 10);
    // Rejects empty text, trailing characters such as "12x", numbers beyond long long and values
    // outside [low, high]; on failure `value` is left untouched.
    if (end == text || *end != 0 || errno == ERANGE || v < low || v > high) return false;
    value = v;
    return true;
}

bool takeNumberValue(int argc, char** argv, int& i, int64_t low, int64_t high, int64_t& value,
                     std::string& error) {
    // The short-circuit skips parsing when no argument follows, and i is not moved on failure.
    if (i + 1 >= argc || !parseWholeNumber(argv[i + 1], low, high, value)) {
        error = std::string(argv[i]) + " needs a whole number from " + std::to_string(low) +
                " to " + std::to_string(high) + givenValue(argc, argv, i);
        return false;
    }
    ++i;
    return true;
}

bool takeSizeValue(int argc, char** argv, int& i, int& width, int& height, std::string& error) {
    if (i + 1 >= argc || !parseFrameSize(argv[i + 1], width, height)) {
        error = std::string(argv[i]) +
                " needs WIDTHxHEIGHT in pixels, both at least 1, as in 1920x1080" +
                givenValue(argc, argv, i);
        return false;
    }
    ++i;
    return true;
}

bool takePathValue(int argc, char** argv, int& i, std::string& value, std::string& error) {
    // An empty string given as the value counts the same as a missing one.
    if (i + 1 >= argc || argv[i + 1][0] == 0) {
        error = std::string(argv[i]) + " needs a path";
        return false;
    }
    // The pre-increment leaves i on the value, so the caller's loop moves past it.
    value = argv[++i];
    return true;
}
