// Music times as people write them on a command line: milliseconds, minutes:seconds (2:31,
// 1:49.3) or a scene's name (tunnel, city1), and the scenes' names and start times listed.
#pragma once
#include <cstdint>
#include <string>

// A scene's name as a command line takes it: the timeline's name without its space (city1).
std::string sceneOptionName(int window);
// "m:ss.mmm" of a music time (21387 -> "0:21.387").
std::string minutesSeconds(int32_t ms);
// One line per scene, "  tunnel    1:49.312   109312 ms", each after `indent`.
std::string sceneStartList(const char* indent);

// Reads `text` as a music time from 0 to `highest`: a whole number of ms, minutes:seconds with
// up to three decimals (seconds below 60), or a scene's name (its start; city1, city-1 and
// "city 1" are one scene). On failure returns false with a message that starts with `option`.
bool parseShowTime(const std::string& option, const std::string& text, int32_t highest,
                   int32_t& ms, std::string& error);
// Takes argv[i + 1] as the music time of the option argv[i] and advances i past it.
bool takeShowTimeValue(int argc, char** argv, int& i, int32_t highest, int32_t& ms,
                       std::string& error);
