// Reads settings.ini: a decimal float (the credits easing divisor) then, after white space,
// a decimal integer (the particle hold modulus). Anything after the two values is ignored.
// A value that does not parse is an error naming the value, never a silent zero.
#include "assets/settings.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "assets/filebytes.h"

namespace {
// The next run of non-space characters from position `at`, which then points past it.
std::string nextWord(const std::string& text, size_t& at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    size_t start = at;
    while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return text.substr(start, at - start);
}

bool parseFloatWord(const std::string& word, float& value) {
    if (word.empty()) return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtof(word.c_str(), &end);
    return *end == '\0' && errno != ERANGE;
}

bool parseIntWord(const std::string& word, int32_t& value) {
    if (word.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long parsed = std::strtol(word.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || parsed < INT32_MIN || parsed > INT32_MAX) return false;
    value = static_cast<int32_t>(parsed);
    return true;
}
}  // namespace

bool parseSettings(const std::string& text, ShowSettings& settings, std::string& problem) {
    size_t at = 0;
    std::string divisorWord = nextWord(text, at);
    std::string modulusWord = nextWord(text, at);
    ShowSettings parsed;
    if (divisorWord.empty()) {
        problem = "no easing divisor (the first value)";
        return false;
    }
    if (!parseFloatWord(divisorWord, parsed.easingDivisor)) {
        problem = "easing divisor \"" + divisorWord + "\" is not a decimal number";
        return false;
    }
    if (!std::isfinite(parsed.easingDivisor) || parsed.easingDivisor < 1) {
        problem = "easing divisor \"" + divisorWord + "\" must be a finite number of at least 1";
        return false;
    }
    if (modulusWord.empty()) {
        problem = "no particle hold modulus (the second value)";
        return false;
    }
    if (!parseIntWord(modulusWord, parsed.particleHoldModulus)) {
        problem = "particle hold modulus \"" + modulusWord + "\" is not a 32-bit whole number";
        return false;
    }
    settings = parsed;
    return true;
}

bool readSettings(const std::string& path, ShowSettings& settings, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!readFileBytes(path, bytes, error)) return false;
    std::string problem;
    if (!parseSettings(std::string(bytes.begin(), bytes.end()), settings, problem)) {
        error = path + ": " + problem;
        return false;
    }
    return true;
}
