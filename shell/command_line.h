// Reading the programs' command lines: an option's value taken from the next argument, checked
// as a whole number in a range, a WIDTHxHEIGHT size or a path. A failure fills a message that
// names the option, the value given and what it needs.
#pragma once
#include <cstdint>
#include <string>

// The whole decimal number `text` if it lies in [low, high].
bool parseWholeNumber(const char* text, int64_t low, int64_t high, int64_t& value);

// Each takes argv[i + 1] as the value of the option argv[i] and advances i past it.
bool takeNumberValue(int argc, char** argv, int& i, int64_t low, int64_t high, int64_t& value,
                     std::string& error);
bool takeSizeValue(int argc, char** argv, int& i, int& width, int& height, std::string& error);
bool takePathValue(int argc, char** argv, int& i, std::string& value, std::string& error);
