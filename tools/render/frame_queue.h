// Hands rendered frames to a writer thread (PNG files or the video pipe), so encoding overlaps
// with drawing the next frame. At most a few frames wait; the renderer blocks beyond that.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class FrameSink { PngFolder, Video };

// Frames are width x height RGB.
void frameQueueStart(FrameSink sink, const std::string& pngFolder, int width, int height);
// Queues a frame (rows bottom first); false once the writer has failed.
bool frameQueuePush(size_t index, std::vector<uint8_t>&& rgb);
// Waits for the queued frames to be written (or, when `abort` is set, drops them).
bool frameQueueFinish(bool abort, std::string& error);
