// The data pack: every file the show loads, written deterministically under an output folder
// (the folder that takes the place of "data"). Each part of the pack is one function.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// An RGB image, top row first, as the generators draw it.
struct PackImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
};

bool writeTgaFile(const std::string& path, const PackImage& image, std::string& error);
bool writeTextFile(const std::string& path, const std::string& text, std::string& error);
bool writeBinaryFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

// The 49 images + loading, each `zoom` (1, 2 or 4) times the base pack's width and height.
bool writeImages(const std::string& outDir, int zoom, std::string& error);
bool writeMeshes(const std::string& outDir, std::string& error);    // object/campfer3.kx3, hose3.kx3
bool writeSettings(const std::string& outDir, std::string& error);  // settings.ini
bool writeMusic(const std::string& outDir, std::string& error);     // vantor.mp3
bool writeContactSheet(const std::string& outDir, const std::string& pngPath, std::string& error);
