// Reads a whole file into memory; the error names the file and the problem.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

bool readFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);
