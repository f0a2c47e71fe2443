// The writer thread and its bounded queue.
#include "tools/render/frame_queue.h"

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

#include "tools/common/png_writer.h"
#include "tools/render/video.h"

namespace {
// Once four frames are waiting, frameQueuePush blocks until the writer takes one. This bounds
// memory to a few full frames.
constexpr size_t kMaxWaiting = 4;

struct QueuedFrame {
    size_t index;
    std::vector<uint8_t> rgb;
};

// State shared by the rendering thread and the writer thread, guarded by `mutex`. The sink, folder
// and size are set before the thread is created, so the writer reads them without locking.
struct {
    FrameSink sink = FrameSink::PngFolder;
    std::string folder;
    int width = 0, height = 0;
    std::deque<QueuedFrame> waiting;
    bool closing = false, abort = false, failed = false;
    std::string error;
    std::mutex mutex;
    std::condition_variable changed;
    std::thread writer;
} state;

// The frame index is zero-padded to six digits, so index 42 goes to folder + "/frame_000042.png".
bool writeOne(const QueuedFrame& frame, std::string& error) {
    if (state.sink == FrameSink::Video) return videoWriteFrame(frame.rgb.data(), error);
    char name[32];
    std::snprintf(name, sizeof name, "/frame_%06zu.png", frame.index);
    return writePngRgb(state.folder + name, state.width, state.height, frame.rgb.data(), true, error);
}

// Holds the lock except while writing a frame. The renderer can therefore push the next frame
// during the write.
void writerLoop() {
    std::unique_lock<std::mutex> lock(state.mutex);
    for (;;) {
        state.changed.wait(lock, [] { return !state.waiting.empty() || state.closing; });
        // With `abort` set, any frames still waiting are dropped. Without it, the loop only ends
        // once `closing` is set and the queue is empty, so a normal finish writes every queued
        // frame first.
        if (state.abort || state.waiting.empty()) return;
        QueuedFrame frame = std::move(state.waiting.front());
        state.waiting.pop_front();
        // Wakes a pusher that is waiting for a free slot.
        state.changed.notify_all();
        lock.unlock();
        std::string error;
        bool ok = writeOne(frame, error);
        lock.lock();
        // After a failure the writer stops for good. Setting `failed` and notifying releases a
        // pusher that is blocked on a full queue, so it returns false instead of waiting forever.
        if (!ok) {
            state.failed = true;
            state.error = error;
            state.changed.notify_all();
            return;
        }
    }
}
}  // namespace

// Must be called before frameQueuePush. It starts the single writer thread, which runs until
// frameQueueFinish.
void frameQueueStart(FrameSink sink, const std::string& pngFolder, int width, int height) {
    state.sink = sink;
    state.folder = pngFolder;
    state.width = width;
    state.height = height;
    state.writer = std::thread(writerLoop);
}

// Takes ownership of the frame's bytes. Returns false without queuing once the writer has failed.
bool frameQueuePush(size_t index, std::vector<uint8_t>&& rgb) {
    std::unique_lock<std::mutex> lock(state.mutex);
    state.changed.wait(lock, [] { return state.waiting.size() < kMaxWaiting || state.failed; });
    if (state.failed) return false;
    state.waiting.push_back({index, std::move(rgb)});
    state.changed.notify_all();
    return true;
}

bool frameQueueFinish(bool abort, std::string& error) {
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        state.closing = true;
        state.abort = abort;
        state.changed.notify_all();
    }
    // The joinable check lets this run even if no writer thread was ever started.
    if (state.writer.joinable()) state.writer.join();
    if (state.failed) error = state.error;
    return !state.failed;
}
