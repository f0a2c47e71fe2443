// The PulseAudio client: a threaded main loop, a context and one playback stream asked for a
// 100 ms buffer. libpulse keeps the stream's timing up to date by itself and interpolates the
// play time between reports; the server's reports include the time the sink needs to play
// what it holds, so the time read here is what is heard now, not what was handed over.
#include "platform/pulse_output.h"

#include <pulse/pulseaudio.h>

namespace {
constexpr int kChannels = 2;
constexpr pa_usec_t kBufferUs = 100000;

struct {
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    PulseFill fill = nullptr;
} state;

void onContextState(pa_context*, void*) { pa_threaded_mainloop_signal(state.loop, 0); }
void onStreamState(pa_stream*, void*) { pa_threaded_mainloop_signal(state.loop, 0); }

// Runs on the main loop's thread: hands over as many frames as the server asks for.
void onWritable(pa_stream* stream, size_t bytes, void*) {
    void* buffer = nullptr;
    if (pa_stream_begin_write(stream, &buffer, &bytes) < 0 || !buffer) return;
    const int64_t frames = int64_t(bytes / (kChannels * sizeof(int16_t)));
    state.fill(static_cast<int16_t*>(buffer), frames);
    pa_stream_write(stream, buffer, size_t(frames) * kChannels * sizeof(int16_t), nullptr, 0,
                    PA_SEEK_RELATIVE);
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
        // Not monotonic: libpulse would otherwise hold its time where its interpolation ran
        // ahead of the server (before the sink first reads the stream); the music clock keeps
        // itself from going backwards.
        const auto flags = pa_stream_flags_t(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_NOT_MONOTONIC |
                                             PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_ADJUST_LATENCY);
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

bool pulseOutputHeardFrames(int rate, double& frames) {
    if (!state.stream) return false;
    pa_threaded_mainloop_lock(state.loop);
    pa_usec_t heardUs = 0;
    const bool known = pa_stream_get_state(state.stream) == PA_STREAM_READY &&
                       pa_stream_get_time(state.stream, &heardUs) >= 0;
    // Until the sink has read from the stream nothing of it is heard, whatever the
    // interpolation says (a sink waking from idle may first play out what it holds).
    const pa_timing_info* timing = known ? pa_stream_get_timing_info(state.stream) : nullptr;
    if (timing && timing->read_index <= 0) heardUs = 0;
    pa_threaded_mainloop_unlock(state.loop);
    frames = double(heardUs) * rate / 1e6;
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

void pulseOutputStop() {
    if (!state.stream) return;
    pa_threaded_mainloop_lock(state.loop);
    pa_stream_set_write_callback(state.stream, nullptr, nullptr);
    pa_stream_set_state_callback(state.stream, nullptr, nullptr);
    pa_stream_disconnect(state.stream);
    pa_stream_unref(state.stream);
    state.stream = nullptr;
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
