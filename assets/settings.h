// settings.ini: a decimal float (the credits easing divisor, at least 1) and a decimal
// integer (the particle hold modulus; 0 means the particles never hold; a negative one holds
// like its absolute value, since the remainder takes the sign of the dividend).
#pragma once
#include <cstdint>
#include <string>

struct ShowSettings {
    float easingDivisor = 0;
    int32_t particleHoldModulus = 0;
};

bool parseSettings(const std::string& text, ShowSettings& settings, std::string& problem);
bool readSettings(const std::string& path, ShowSettings& settings, std::string& error);
