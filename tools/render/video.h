// Video capture: raw RGB frames piped to an ffmpeg child process that encodes H.264 and muxes
// the show's music cut to the same range. The file appears under its final name only when
// ffmpeg has finished it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct VideoRequest {
    std::string path;       // final file name
    std::string musicPath;  // the pack's MP3
    int fps = 60;
    int32_t fromMs = 0;     // music time of the first frame
    size_t frameCount = 0;
    int width = 800, height = 600;  // even, as the encoder's half-size colour needs
};

bool videoOpen(const VideoRequest& request, std::string& error);
// Writes one frame of the asked size, rows bottom first (as glReadPixels gives them).
bool videoWriteFrame(const uint8_t* rgb, std::string& error);
// Finishes the encode and moves the file to its final name.
bool videoFinish(std::string& error);
// Stops ffmpeg at once (safe while another thread is writing a frame).
void videoKill();
// Stops ffmpeg, removes the partial file and returns what ffmpeg printed.
std::string videoAbort();
