// Reading and writing music times in the forms a person uses, and the scenes' start times.
#include "shell/show_time.h"

#include <cctype>
#include <cstdio>

#include "shell/command_line.h"
#include "shell/timeline.h"

namespace {
// Nine windows, one for each scene on the show's timeline; the loops below take indices 0 to 8 for
// timelineWindowStart and kTimelineWindowNames.
constexpr int kWindowCount = 9;

// Lower case without spaces or hyphens: "City-1", "city 1" and "city1" all read "city1".
std::string foldName(const std::string& text) {
    std::string folded;
    for (char c : text)
        if (c != ' ' && c != '-') folded += char(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

// The scene names joined by ", ", in timeline order, for the error that lists every accepted name.
std::string sceneNames() {
    std::string names;
    for (int window = 0; window < kWindowCount; ++window)
        names += (window ? ", " : "") + sceneOptionName(window);
    return names;
}

// Empty text counts as not digits, so ":05" (no minutes) and "1:49." (empty fraction) are
// rejected.
bool allDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// "m:ss" or "m:ss.f", "m:ss.ff", "m:ss.fff"; false when malformed.
bool parseMinutesSeconds(const std::string& text, int64_t& ms) {
    // Only reached when text holds a colon, so colon is never npos here.
    const size_t colon = text.find(':');
    // The dot is searched for after the colon, so a dot before it stays in the minutes and fails
    // the digit check.
    const size_t dot = text.find('.', colon);
    const std::string minutes = text.substr(0, colon);
    // Example "1:49.3": colon 1, dot 4, seconds = substr(2, 2) = "49"; with no dot the length npos
    // takes the rest.
    const std::string seconds = text.substr(colon + 1, dot == std::string::npos ? dot : dot - colon - 1);
    const std::string fraction = dot == std::string::npos ? "0" : text.substr(dot + 1);
    // At most four minute digits keeps stoll and the sum within int64; seconds must be exactly two
    // digits, so "1:5" is refused.
    if (!allDigits(minutes) || minutes.size() > 4 || seconds.size() != 2 || !allDigits(seconds) ||
        !allDigits(fraction) || fraction.size() > 3)
        return false;
    const int64_t wholeSeconds = std::stoll(seconds);
    if (wholeSeconds >= 60) return false;
    int64_t fractionMs = std::stoll(fraction);
    // The fraction is padded to milliseconds: "3" becomes 300, "31" becomes 310, so "1:49.3" gives
    // (1*60+49)*1000+300 = 109300.
    for (size_t digits = fraction.size(); digits < 3; ++digits) fractionMs *= 10;
    ms = (std::stoll(minutes) * 60 + wholeSeconds) * 1000 + fractionMs;
    return true;
}
}  // namespace

// Window must be 0 to 8; "city 1" folds to "city1".
std::string sceneOptionName(int window) { return foldName(kTimelineWindowNames[window]); }

std::string minutesSeconds(int32_t ms) {
    char text[32];
    // Example 109312 gives "1:49.312"; seconds are kept to two digits and milliseconds to three.
    std::snprintf(text, sizeof text, "%d:%02d.%03d", ms / 60000, ms / 1000 % 60, ms % 1000);
    return text;
}

std::string sceneStartList(const char* indent) {
    std::string list;
    for (int window = 0; window < kWindowCount; ++window) {
        char line[96];
        const int32_t start = timelineWindowStart(window);
        // The name is padded to nine columns so the times line up.
        std::snprintf(line, sizeof line, "%s%-9s %s  %6d ms\n", indent,
                      sceneOptionName(window).c_str(), minutesSeconds(start).c_str(), start);
        list += line;
    }
    return list;
}

// The form is chosen in order: a leading letter means a scene name, then a colon means
// minutes:seconds, else a whole number; empty text falls through to the whole-number check.
bool parseShowTime(const std::string& option, const std::string& text, int32_t highest,
                   int32_t& ms, std::string& error) {
    int64_t value = 0;
    if (!text.empty() && std::isalpha(static_cast<unsigned char>(text[0]))) {
        for (int window = 0; window < kWindowCount; ++window) {
            if (foldName(text) != sceneOptionName(window)) continue;
            ms = timelineWindowStart(window);
            return true;
        }
        error = option + " '" + text + "' is no scene's name; the scenes are " + sceneNames();
        return false;
    }
    if (text.find(':') != std::string::npos) {
        if (!parseMinutesSeconds(text, value)) {
            error = option + " needs minutes:seconds as in 2:31 or 1:49.3, not '" + text + "'";
            return false;
        }
        // The digit-only parse cannot give a negative value, so only the upper bound is checked.
        if (value > highest) {
            error = option + " " + text + " is past the show's end at " + minutesSeconds(highest);
            return false;
        }
        ms = int32_t(value);
        return true;
    }
    if (!parseWholeNumber(text.c_str(), 0, highest, value)) {
        error = option + " needs a whole number from 0 to " + std::to_string(highest) + ", not '" +
                text + "'";
        return false;
    }
    ms = int32_t(value);
    return true;
}

// On success i moves onto the value, so the caller's own increment steps past it; on failure i is
// left as it was.
bool takeShowTimeValue(int argc, char** argv, int& i, int32_t highest, int32_t& ms,
                       std::string& error) {
    if (i + 1 >= argc) {
        error = std::string(argv[i]) + " needs a whole number from 0 to " + std::to_string(highest);
        return false;
    }
    if (!parseShowTime(argv[i], argv[i + 1], highest, ms, error)) return false;
    ++i;
    return true;
}
