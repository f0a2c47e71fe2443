// The PipeWire client: a thread loop, a core connected to the server's socket and one playback
// stream. On the thread loop's thread a timer (and the stream's process callback) keeps 100 ms
// of frames queued in the stream, then reads the stream's time report and publishes the frames
// the graph has taken, its delay to the device and the report's steady time (a seqlock; any
// thread reads). The graph takes the frames on the client's real-time data thread.
#include "platform/pipewire_output.h"

#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
constexpr int kChannels = 2;
constexpr int kStride = kChannels * sizeof(int16_t);
constexpr int kAnswerTimeoutSeconds = 2;
constexpr double kQueuedSeconds = 0.1;  // as much as a PulseAudio stream is asked to hold
constexpr int kBuffers = 32;
// Small buffers: the graph counts a buffer as taken once it starts on it, so the stream's
// report can be ahead of the sound by up to one buffer (256 frames: under 6 ms).
constexpr int kBufferFrames = 256;
constexpr int64_t kTopUpNs = 10000000;  // the queue is topped up every 10 ms

struct {
    pw_thread_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    spa_hook coreListener;
    pw_stream* stream = nullptr;
    spa_hook streamListener;
    spa_source* topUpTimer = nullptr;
    PipewireFill fill = nullptr;
    int64_t queueFrames = 0;
    int syncSeq = -1;
    bool synced = false;
    // Set on the loop's thread when the server or the stream fails; read anywhere.
    std::atomic<bool> failed{false};
    char failure[256] = "";
    std::atomic<bool> paused{false};
    // The thread loop's thread (or its lock holder) only: frames handed over in all, and
    // since the last flush.
    int64_t handedTotal = 0;
    int64_t handedSinceFlush = 0;
    std::atomic<int64_t> flushedAtNs{0};  // reports from before a flush are stale
    // The latest time report, published as a seqlock: an odd sequence means a write.
    std::atomic<uint32_t> sequence{0};
    std::atomic<int64_t> reportNs{0}, takenFrames{0}, handedFrames{0}, delayTicks{0};
    std::atomic<int32_t> rateNum{0}, rateDenom{0};
} state;

void setFailed(const char* why) {
    if (state.failed.load()) return;
    std::snprintf(state.failure, sizeof state.failure, "%s", why);
    state.failed.store(true);
}

void onCoreDone(void*, uint32_t id, int seq) {
    if (id == PW_ID_CORE && seq == state.syncSeq) {
        state.synced = true;
        pw_thread_loop_signal(state.loop, false);
    }
}

void onCoreError(void*, uint32_t id, int, int res, const char* message) {
    if (id == PW_ID_CORE || (state.stream && id == pw_stream_get_node_id(state.stream))) {
        setFailed(res == -EPIPE ? "the PipeWire server went away" : message);
        pw_thread_loop_signal(state.loop, false);
    }
}

const pw_core_events kCoreEvents = [] {
    pw_core_events events = {};
    events.version = PW_VERSION_CORE_EVENTS;
    events.done = onCoreDone;
    events.error = onCoreError;
    return events;
}();

void onStreamState(void*, pw_stream_state, pw_stream_state now, const char* error) {
    if (now == PW_STREAM_STATE_ERROR)
        setFailed(error ? error : "the PipeWire server refuses the music stream");
    else if (now == PW_STREAM_STATE_UNCONNECTED)
        setFailed("the PipeWire server dropped the music stream");
    pw_thread_loop_signal(state.loop, false);
}

int64_t monotonicNs() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void publish(const pw_time& time, int64_t taken) {
    state.sequence.fetch_add(1);
    state.reportNs.store(time.now);
    state.takenFrames.store(taken);
    state.handedFrames.store(state.handedTotal);
    state.delayTicks.store(time.delay);
    state.rateNum.store(int32_t(time.rate.num));
    state.rateDenom.store(int32_t(time.rate.denom));
    state.sequence.fetch_add(1);
}

// Hands over one buffer of frames; false when the stream has no free buffer.
bool fillBuffer() {
    pw_buffer* buffer = pw_stream_dequeue_buffer(state.stream);
    if (!buffer) return false;
    spa_data& data = buffer->buffer->datas[0];
    const int64_t frames = data.data ? std::min<int64_t>(data.maxsize / kStride, kBufferFrames) : 0;
    if (frames > 0) state.fill(static_cast<int16_t*>(data.data), frames);
    data.chunk->offset = 0;
    data.chunk->stride = kStride;
    data.chunk->size = uint32_t(frames * kStride);
    buffer->size = uint64_t(frames);  // the stream's queued count is in frames
    pw_stream_queue_buffer(state.stream, buffer);
    state.handedTotal += frames;
    state.handedSinceFlush += frames;
    return frames > 0;
}

// Runs on the thread loop's thread, from the timer and from the stream's process callback
// (the stream calls that only once its queue has run dry): keeps kQueuedSeconds of frames
// queued, so the real-time thread always finds the next frames when the graph asks for them
// (a dry queue costs the sound a whole graph cycle of silence), and publishes the time report.
void topUp() {
    if (!state.stream) return;
    pw_time time = {};
    for (int i = 0; i < kBuffers; ++i) {
        if (pw_stream_get_time_n(state.stream, &time, sizeof time) < 0) return;
        if (int64_t(time.queued) >= state.queueFrames || !fillBuffer()) break;
    }
    if (pw_stream_get_time_n(state.stream, &time, sizeof time) < 0) return;
    // A report without a rate or a time is no report; one from before a flush counts frames
    // the flush dropped.
    const int64_t queued = int64_t(time.queued);
    if (time.rate.denom == 0 || time.rate.num == 0 || time.now <= state.flushedAtNs.load() ||
        queued < 0 || queued > state.handedSinceFlush)
        return;
    publish(time, state.handedTotal - queued - int64_t(time.buffered));
}

void onProcess(void*) { topUp(); }

void onTopUpTimer(void*, uint64_t) { topUp(); }

// Up to kBuffers buffers rather than the stream's default two, so that 100 ms fit in the queue.
const spa_pod* buffersParam(spa_pod_builder& builder) {
    return static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers,
        SPA_PARAM_BUFFERS_buffers, SPA_POD_Int(kBuffers),
        SPA_PARAM_BUFFERS_blocks, SPA_POD_Int(1),
        SPA_PARAM_BUFFERS_size, SPA_POD_CHOICE_RANGE_Int(kBufferFrames * kStride, kBufferFrames * kStride, 65536 * kStride),
        SPA_PARAM_BUFFERS_stride, SPA_POD_Int(kStride)));
}

const pw_stream_events kStreamEvents = [] {
    pw_stream_events events = {};
    events.version = PW_VERSION_STREAM_EVENTS;
    events.state_changed = onStreamState;
    events.process = onProcess;
    return events;
}();

}  // namespace

bool pipewireOutputConnect(std::string& error) {
    pw_init(nullptr, nullptr);
    state.failed.store(false);
    state.loop = pw_thread_loop_new("ostrel-sound", nullptr);
    // client-rt.conf, as audio clients load it: the data thread that hands the graph our frames
    // each cycle runs at real-time priority where allowed; at normal priority, behind the
    // renderer's threads, it missed cycles and the sound stopped for a cycle each time.
    state.context = state.loop ? pw_context_new(pw_thread_loop_get_loop(state.loop),
                                     pw_properties_new(PW_KEY_CONFIG_NAME, "client-rt.conf", nullptr), 0) : nullptr;
    if (!state.context || pw_thread_loop_start(state.loop) < 0) {
        error = "the PipeWire client cannot start";
        pipewireOutputClose();
        return false;
    }
    pw_thread_loop_lock(state.loop);
    state.core = pw_context_connect(state.context, nullptr, 0);
    const int connectError = errno;
    bool ready = state.core != nullptr;
    if (ready) {
        // The socket may be left over from a server that is gone: ask for an answer.
        pw_core_add_listener(state.core, &state.coreListener, &kCoreEvents, nullptr);
        state.synced = false;
        state.syncSeq = pw_core_sync(state.core, PW_ID_CORE, 0);
        while (!state.synced && !state.failed.load())
            if (pw_thread_loop_timed_wait(state.loop, kAnswerTimeoutSeconds) != 0) break;
        ready = state.synced;
    }
    pw_thread_loop_unlock(state.loop);
    if (!ready) {
        error = std::string("no PipeWire server answers (") +
                (state.core ? "no reply" : std::strerror(connectError)) + ")";
        pipewireOutputClose();
    }
    return ready;
}

bool pipewireOutputStart(int rate, PipewireFill fill, std::string& error) {
    if (!state.core) return false;
    state.fill = fill;
    state.queueFrames = int64_t(kQueuedSeconds * rate);
    state.handedTotal = state.handedSinceFlush = 0;
    state.flushedAtNs.store(0);
    pw_thread_loop_lock(state.loop);
    const std::string latency = "1024/" + std::to_string(rate);
    pw_properties* properties =
        pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Playback",
                          PW_KEY_MEDIA_ROLE, "Music", PW_KEY_APP_NAME, "Ostrel",
                          PW_KEY_NODE_LATENCY, latency.c_str(), nullptr);
    state.stream = pw_stream_new(state.core, "Music", properties);
    bool ready = state.stream != nullptr;
    if (ready) {
        pw_stream_add_listener(state.stream, &state.streamListener, &kStreamEvents, nullptr);
        spa_audio_info_raw format = {};
        format.format = SPA_AUDIO_FORMAT_S16;
        format.rate = uint32_t(rate);
        format.channels = kChannels;
        format.position[0] = SPA_AUDIO_CHANNEL_FL;
        format.position[1] = SPA_AUDIO_CHANNEL_FR;
        uint8_t bytes[1024];
        spa_pod_builder builder = SPA_POD_BUILDER_INIT(bytes, sizeof bytes);
        const spa_pod* params[2] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &format),
                                    buffersParam(builder)};
        const auto flags = pw_stream_flags(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS);
        ready = pw_stream_connect(state.stream, PW_DIRECTION_OUTPUT, PW_ID_ANY, flags, params, 2) >= 0;
    }
    // Wait until the server has linked the stream (or refused it).
    while (ready && !state.failed.load()) {
        const pw_stream_state now = pw_stream_get_state(state.stream, nullptr);
        if (now == PW_STREAM_STATE_PAUSED || now == PW_STREAM_STATE_STREAMING) break;
        if (pw_thread_loop_timed_wait(state.loop, kAnswerTimeoutSeconds) != 0) {
            setFailed("the PipeWire server does not take the music stream");
            break;
        }
    }
    if (!ready) setFailed("the PipeWire server refuses the music stream");
    if (!state.failed.load()) {
        pw_loop* loop = pw_thread_loop_get_loop(state.loop);
        state.topUpTimer = pw_loop_add_timer(loop, onTopUpTimer, nullptr);
        timespec period = {0, kTopUpNs};
        if (state.topUpTimer) pw_loop_update_timer(loop, state.topUpTimer, &period, &period, false);
    }
    pw_thread_loop_unlock(state.loop);
    if (state.failed.load()) {
        error = state.failure;
        return false;
    }
    return true;
}

bool pipewireOutputTiming(GraphTiming& timing) {
    if (!state.stream || state.failed.load() || state.paused.load()) return false;
    for (;;) {
        const uint32_t before = state.sequence.load();
        timing.nowNs = state.reportNs.load();
        timing.takenFrames = state.takenFrames.load();
        timing.handedFrames = state.handedFrames.load();
        timing.delayTicks = state.delayTicks.load();
        timing.rateNum = state.rateNum.load();
        timing.rateDenom = state.rateDenom.load();
        if (!(before & 1) && state.sequence.load() == before) break;
    }
    return timing.rateDenom > 0;
}

bool pipewireOutputAlive(std::string& why) {
    if (!state.failed.load()) return true;
    why = state.failure;
    return false;
}

void pipewireOutputSetPaused(bool paused) {
    if (!state.stream) return;
    state.paused.store(paused);
    pw_thread_loop_lock(state.loop);
    pw_stream_set_active(state.stream, !paused);
    pw_thread_loop_unlock(state.loop);
}

void pipewireOutputFlush() {
    if (!state.stream) return;
    state.sequence.fetch_add(1);
    state.rateDenom.store(0);  // no report until one after the flush
    state.sequence.fetch_add(1);
    pw_thread_loop_lock(state.loop);
    state.flushedAtNs.store(monotonicNs());
    pw_stream_flush(state.stream, false);  // returns once the real-time thread has dropped them
    state.handedSinceFlush = 0;
    pw_thread_loop_unlock(state.loop);
}

void pipewireOutputClose() {
    if (state.loop) pw_thread_loop_stop(state.loop);
    if (state.topUpTimer) {
        pw_loop_destroy_source(pw_thread_loop_get_loop(state.loop), state.topUpTimer);
        state.topUpTimer = nullptr;
    }
    if (state.stream) {
        pw_stream_disconnect(state.stream);
        pw_stream_destroy(state.stream);
        state.stream = nullptr;
    }
    if (state.core) {
        pw_core_disconnect(state.core);
        state.core = nullptr;
    }
    if (state.context) {
        pw_context_destroy(state.context);
        state.context = nullptr;
    }
    if (state.loop) {
        pw_thread_loop_destroy(state.loop);
        state.loop = nullptr;
        pw_deinit();
    }
    state.sequence.store(0);
    state.rateDenom.store(0);
    state.paused.store(false);
}
