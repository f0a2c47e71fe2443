// The PulseAudio client: a threaded main loop, a context and one playback stream asked for a
// 100 ms buffer. Its play time is the server's latest report (the frames the sink has read
// less what it still holds, at the server's time of the report), asked for every 10 ms and
// run on at the nominal rate from there.
#include "platform/pulse_output.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <ctime>

namespace {
constexpr int kChannels = 2;
constexpr pa_usec_t kBufferUs = 100000;

struct {
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    PulseFill fill = nullptr;
    int64_t writtenFrames = 0;  // main loop's thread
    int64_t timingAskedNs = 0;
} state;

constexpr int64_t kTimingEveryNs = 10000000;

void onContextState(pa_context*, void*) { pa_threaded_mainloop_signal(state.loop, 0); }
void onStreamState(pa_stream*, void*) { pa_threaded_mainloop_signal(state.loop, 0); }

// Runs on the main loop's thread: hands over as many frames as the server asks for.
void onWritable(pa_stream* stream, size_t bytes, void*) {
    void* buffer = nullptr;
    if (pa_stream_begin_write(stream, &buffer, &bytes) < 0 || !buffer) return;
    const int64_t frames = int64_t(bytes / (kChannels * sizeof(int16_t)));
    state.fill(static_cast<int16_t*>(buffer), frames);
    state.writtenFrames += frames;
    pa_stream_write(stream, buffer, size_t(frames) * kChannels * sizeof(int16_t), nullptr, 0,
                    PA_SEEK_RELATIVE);
}

// The steady time (ns, CLOCK_MONOTONIC) of a system clock time.
int64_t steadyNs(const timeval& realtime) {
    timespec now, steady;
    clock_gettime(CLOCK_REALTIME, &now);
    clock_gettime(CLOCK_MONOTONIC, &steady);
    return int64_t(realtime.tv_sec - now.tv_sec) * 1000000000 +
           (int64_t(realtime.tv_usec) * 1000 - now.tv_nsec) +
           int64_t(steady.tv_sec) * 1000000000 + steady.tv_nsec;
}

std::string contextError(const char* what) {
    return std::string(what) + ": " +
           pa_strerror(state.context ? pa_context_errno(state.context) : PA_ERR_UNKNOWN);
}
}  // namespace

bool pulseOutputConnect(std::string& error) {
    state.loop = pa_threaded_mainloop_new();
    if (!state.loop) {
        error = "the PulseAudio client cannot start";
        return false;
    }
    state.context = pa_context_new(pa_threaded_mainloop_get_api(state.loop), "Ostrel");
    pa_context_set_state_callback(state.context, onContextState, nullptr);
    pa_threaded_mainloop_lock(state.loop);
    bool ready = pa_context_connect(state.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 &&
                 pa_threaded_mainloop_start(state.loop) >= 0;
    for (;;) {
        if (!ready) break;
        const pa_context_state_t now = pa_context_get_state(state.context);
        if (now == PA_CONTEXT_READY) break;
        if (!PA_CONTEXT_IS_GOOD(now)) ready = false;
        else pa_threaded_mainloop_wait(state.loop);
    }
    if (!ready) error = contextError("no PulseAudio or PipeWire sound server answers");
    pa_threaded_mainloop_unlock(state.loop);
    if (!ready) pulseOutputClose();
    return ready;
}

bool pulseOutputStart(int rate, PulseFill fill, std::string& error) {
    if (!state.context) return false;
    state.fill = fill;
    state.writtenFrames = 0;
    const pa_sample_spec spec = {PA_SAMPLE_S16NE, uint32_t(rate), kChannels};
    pa_buffer_attr buffer;
    buffer.maxlength = uint32_t(-1);
    buffer.tlength = uint32_t(pa_usec_to_bytes(kBufferUs, &spec));
    buffer.prebuf = uint32_t(-1);
    buffer.minreq = uint32_t(-1);
    buffer.fragsize = uint32_t(-1);
    pa_threaded_mainloop_lock(state.loop);
    state.stream = pa_stream_new(state.context, "Music", &spec, nullptr);
    bool ready = state.stream != nullptr;
    if (ready) {
        pa_stream_set_state_callback(state.stream, onStreamState, nullptr);
        pa_stream_set_write_callback(state.stream, onWritable, nullptr);
        const auto flags = pa_stream_flags_t(PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_ADJUST_LATENCY);
        ready = pa_stream_connect_playback(state.stream, nullptr, &buffer, flags, nullptr, nullptr) >= 0;
    }
    while (ready) {
        const pa_stream_state_t now = pa_stream_get_state(state.stream);
        if (now == PA_STREAM_READY) break;
        if (!PA_STREAM_IS_GOOD(now)) ready = false;
        else pa_threaded_mainloop_wait(state.loop);
    }
    if (!ready) error = contextError("the sound server refuses the music stream");
    pa_threaded_mainloop_unlock(state.loop);
    return ready;
}

// Not libpulse's interpolation: it runs at a rate learnt from past reports and smooths a
// change in over a second, so a cycle the server loses would stay hidden that long.
bool pulseOutputHeardFrames(int rate, int64_t atNs, double& frames) {
    if (!state.stream) return false;
    pa_threaded_mainloop_lock(state.loop);
    const bool ready = pa_stream_get_state(state.stream) == PA_STREAM_READY;
    const pa_timing_info* timing = ready ? pa_stream_get_timing_info(state.stream) : nullptr;
    const bool known = timing && !timing->read_index_corrupt;
    if (known) {
        // Until the sink has read from the stream nothing of it is heard (a sink waking from
        // idle may first play out what it holds).
        const double readFrames = double(std::max<int64_t>(timing->read_index, 0)) / (kChannels * sizeof(int16_t));
        frames = std::max(0.0, readFrames - double(timing->sink_usec) * rate / 1e6);
        if (timing->read_index > 0 && timing->playing)
            frames += double(atNs - steadyNs(timing->timestamp)) * rate / 1e9;
        frames = std::clamp(frames, 0.0, double(state.writtenFrames));
    }
    if (ready && atNs - state.timingAskedNs >= kTimingEveryNs) {
        state.timingAskedNs = atNs;
        if (pa_operation* operation = pa_stream_update_timing_info(state.stream, nullptr, nullptr))
            pa_operation_unref(operation);
    }
    pa_threaded_mainloop_unlock(state.loop);
    return known;
}

void pulseOutputSetCorked(bool corked) {
    if (!state.stream) return;
    pa_threaded_mainloop_lock(state.loop);
    if (pa_stream_get_state(state.stream) == PA_STREAM_READY) {
        pa_operation* operation = pa_stream_cork(state.stream, corked ? 1 : 0, nullptr, nullptr);
        if (operation) pa_operation_unref(operation);
    }
    pa_threaded_mainloop_unlock(state.loop);
}

void pulseOutputClose() {
    if (!state.loop) return;
    pa_threaded_mainloop_stop(state.loop);
    if (state.stream) {
        pa_stream_disconnect(state.stream);
        pa_stream_unref(state.stream);
        state.stream = nullptr;
    }
    if (state.context) {
        pa_context_disconnect(state.context);
        pa_context_unref(state.context);
        state.context = nullptr;
    }
    pa_threaded_mainloop_free(state.loop);
    state.loop = nullptr;
}
