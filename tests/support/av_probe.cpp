// Measures, end to end, how far the picture trails the sound: records a sound server's sink
// monitor and watches the centre of a window where the title words flash on the beat, both
// on the steady clock, for a number of seconds. Each flash (the centre turning bright) is
// paired with the nearest beat onset (the recorded energy jumping twentyfold); prints one
// line per beat and a summary line "beats N mean M worst W" (ms, flash minus onset).
// A recorded sample's time comes from the server's own timing of the recording stream, asked
// for every 10 ms;
// the lower envelope of the arrival times (no sample can have played after it arrived) is
// printed beside it as a check.
// A virtual machine's processors stand still now and then (here up to a tenth of a second,
// a few times a minute, with nothing else running), and a beat whose flash or onset falls in
// such a stall is off by the stall's length whatever the show does. One watcher per processor,
// at the highest real-time priority, wakes every millisecond and notes where it woke late;
// beats near a stall are marked "machine stalled N ms" and left out of the summary.
#include <X11/Xlib.h>
#include <pthread.h>
#include <sched.h>
#include <X11/Xutil.h>
#include <pulse/pulseaudio.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <thread>
#include <vector>

namespace {
constexpr int kRate = 48000;
constexpr int kBucket = kRate / 1000;  // one millisecond of samples
constexpr int kRegionWidth = 300, kRegionHeight = 100;

int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Recording {
    std::mutex lock;
    std::vector<double> energy;    // per millisecond of recorded sound
    std::vector<double> serverOffsetNs;  // per millisecond: steady time of its first sample,
                                         // minus its index in ns, by the server's timing
    int64_t frames = 0;
    double envelopeNs = 1e30;      // min over chunks of arrival - end index
    double partial = 0;
} recording;

pa_threaded_mainloop* loop;

// The server's timing of the recording, asked for anew every 10 ms: the sample being heard at
// the server's time of the report (its steady time) is that many ns into the stream. Not
// libpulse's interpolation: it runs on at a rate learnt from past reports, so a graph cycle
// the server loses would shift the recording's times for a second or more.
struct {
    int64_t lastAskedNs = 0;
    bool known = false;
    double offsetNs = 0;  // steady time minus stream time
} timing;

int64_t realtimeToSteadyNs(const timeval& realtime) {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const int64_t realtimeNow = int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
    return nowNs() - realtimeNow + int64_t(realtime.tv_sec) * 1000000000 + int64_t(realtime.tv_usec) * 1000;
}

void onTiming(pa_stream* stream, int success, void*) {
    const pa_timing_info* info = success ? pa_stream_get_timing_info(stream) : nullptr;
    if (!info || info->write_index_corrupt) return;
    // A monitor hands over each sample as its sink mixes it, the sink's latency before it is
    // heard: that latency (the report's sink time) is taken off, as libpulse does for monitors.
    const double streamNs =
        (double(pa_bytes_to_usec(uint64_t(std::max<int64_t>(info->write_index, 0)), pa_stream_get_sample_spec(stream))) +
         double(info->source_usec) - double(info->sink_usec)) * 1000.0;
    timing.offsetNs = double(realtimeToSteadyNs(info->timestamp)) - streamNs;
    timing.known = true;
}

void askTiming(pa_stream* stream, int64_t now) {
    if (now - timing.lastAskedNs < 10000000) return;
    timing.lastAskedNs = now;
    if (pa_operation* operation = pa_stream_update_timing_info(stream, onTiming, nullptr))
        pa_operation_unref(operation);
}

void onRead(pa_stream* stream, size_t, void*) {
    const void* data = nullptr;
    size_t bytes = 0;
    askTiming(stream, nowNs());
    while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &data, &bytes) >= 0 && bytes) {
        const int64_t arrival = nowNs();
        const bool timed = timing.known;
        const double offset = timing.offsetNs;
        std::lock_guard<std::mutex> hold(recording.lock);
        const size_t count = bytes / sizeof(int16_t);
        for (size_t i = 0; i < count; ++i) {
            const double v = data ? static_cast<const int16_t*>(data)[i] : 0;
            recording.partial += v * v;
            if (++recording.frames % kBucket == 0) {
                recording.energy.push_back(recording.partial);
                recording.serverOffsetNs.push_back(timed ? offset : NAN);
                recording.partial = 0;
            }
        }
        recording.envelopeNs =
            std::min(recording.envelopeNs, double(arrival) - recording.frames * 1e9 / kRate);
        pa_stream_drop(stream);
    }
}

bool startRecording(const char* source) {
    loop = pa_threaded_mainloop_new();
    pa_context* context = pa_context_new(pa_threaded_mainloop_get_api(loop), "av probe");
    pa_threaded_mainloop_lock(loop);
    pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
    pa_threaded_mainloop_start(loop);
    while (pa_context_get_state(context) != PA_CONTEXT_READY) {
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) {
            pa_threaded_mainloop_unlock(loop);
            return false;
        }
        pa_threaded_mainloop_unlock(loop);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        pa_threaded_mainloop_lock(loop);
    }
    const pa_sample_spec spec = {PA_SAMPLE_S16NE, kRate, 1};
    pa_stream* stream = pa_stream_new(context, "av probe", &spec, nullptr);
    pa_buffer_attr buffer = {uint32_t(-1), uint32_t(-1), uint32_t(-1), uint32_t(-1),
                             uint32_t(pa_usec_to_bytes(5000, &spec))};
    pa_stream_set_read_callback(stream, onRead, nullptr);
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY);
    const bool ok = pa_stream_connect_record(stream, source, &buffer, flags) >= 0;
    pa_threaded_mainloop_unlock(loop);
    return ok;
}

struct Stall { int64_t fromNs, toNs; };

struct {
    std::mutex lock;
    std::vector<Stall> seen;
    std::atomic<bool> stop{false};
    std::atomic<bool> unwatched{false};  // a watcher was refused real-time priority
} stalls;

constexpr int64_t kStallNs = 4000000;  // a wake-up later than this is a stall
// Stalls adding up to this much near a beat can move it out of the bounds.
constexpr int64_t kSpoilingNs = 20000000;

// Runs on one processor at the highest real-time priority: nothing on the machine comes before
// it, so a late wake-up means the processor itself stood still. Refused that priority, it
// would mistake other threads' turns for stalls: it watches nothing then, and no beat is left
// out.
void watchStalls(int cpu) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    pthread_setaffinity_np(pthread_self(), sizeof set, &set);
    sched_param priority = {};
    priority.sched_priority = sched_get_priority_max(SCHED_FIFO);
    if (pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority) != 0) {
        stalls.unwatched.store(true);
        return;
    }
    while (!stalls.stop.load()) {
        const int64_t due = nowNs() + 1000000;
        std::this_thread::sleep_until(std::chrono::steady_clock::time_point(std::chrono::nanoseconds(due)));
        const int64_t woke = nowNs();
        if (woke - due > kStallNs) {
            std::lock_guard<std::mutex> hold(stalls.lock);
            stalls.seen.push_back({due, woke});
        }
    }
}

// The stalls that overlap [fromNs, toNs] on any processor, in ns added up.
int64_t stalledNs(int64_t fromNs, int64_t toNs) {
    int64_t sum = 0;
    for (const Stall& stall : stalls.seen)
        if (stall.toNs >= fromNs && stall.fromNs <= toNs) sum += stall.toNs - stall.fromNs;
    return sum;
}

// Mean brightness of the window's centre, sampled every millisecond.
struct Brightness { int64_t ns; double value; };

std::vector<Brightness> watch(Display* display, Window window, double seconds) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    const int x = (attributes.width - kRegionWidth) / 2, y = (attributes.height - kRegionHeight) / 2;
    std::vector<Brightness> samples;
    const int64_t end = nowNs() + int64_t(seconds * 1e9);
    while (nowNs() < end) {
        XImage* image = XGetImage(display, window, x, y, kRegionWidth, kRegionHeight, AllPlanes, ZPixmap);
        const int64_t at = nowNs();
        if (!image) break;
        double sum = 0;
        for (int row = 0; row < kRegionHeight; row += 2)
            for (int column = 0; column < kRegionWidth; column += 2)
                sum += XGetPixel(image, column, row) & 0xff;
        XDestroyImage(image);
        samples.push_back({at, sum / (kRegionWidth * kRegionHeight / 4)});
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return samples;
}

std::vector<int64_t> flashTimes(const std::vector<Brightness>& samples) {
    double low = 1e9, high = 0;
    for (const Brightness& s : samples) low = std::min(low, s.value), high = std::max(high, s.value);
    const double middle = (low + high) / 2;
    std::vector<int64_t> flashes;
    for (size_t i = 1; i < samples.size(); ++i)
        if (samples[i - 1].value < middle && samples[i].value >= middle &&
            (flashes.empty() || samples[i].ns - flashes.back() > 600000000))
            flashes.push_back(samples[i].ns);
    return flashes;
}

// Recorded milliseconds whose energy jumps twentyfold over the 10 ms before.
std::vector<size_t> onsetBuckets() {
    const std::vector<double>& e = recording.energy;
    const double peak = e.empty() ? 0 : *std::max_element(e.begin(), e.end());
    std::vector<size_t> onsets;
    for (size_t m = 10; m < e.size(); ++m) {
        double before = 0;
        for (size_t i = 1; i <= 10; ++i) before += e[m - i];
        if (e[m] > 20 * before / 10 && e[m] > 0.05 * peak && (onsets.empty() || m - onsets.back() > 600))
            onsets.push_back(m);
    }
    return onsets;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: ostrel_av_probe WINDOW SECONDS SOURCE\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) return std::fprintf(stderr, "no display\n"), 1;
    if (!startRecording(argv[3])) return std::fprintf(stderr, "cannot record %s\n", argv[3]), 1;
    std::vector<std::thread> watchers;
    for (int cpu = 0; cpu < int(std::thread::hardware_concurrency()); ++cpu) watchers.emplace_back(watchStalls, cpu);
    const std::vector<Brightness> samples =
        watch(display, Window(std::strtoul(argv[1], nullptr, 0)), std::atof(argv[2]));
    stalls.stop.store(true);
    for (std::thread& watcher : watchers) watcher.join();
    if (stalls.unwatched.load()) {
        std::printf("stalls not watched: no real-time priority\n");
        stalls.seen.clear();
    }
    // The recording thread stops (and is joined) before the recording is read: left running,
    // it went on appending to the recording while the process tore it down at exit.
    pa_threaded_mainloop_stop(loop);
    const std::vector<int64_t> flashes = flashTimes(samples);
    std::vector<double> differences;
    size_t spoiled = 0;
    for (size_t onset : onsetBuckets()) {
        const double byServer = recording.serverOffsetNs[onset] + onset * 1e6;
        const double byArrival = recording.envelopeNs + onset * 1e6;
        if (std::isnan(byServer)) continue;
        int64_t nearest = 0;
        for (int64_t flash : flashes)
            if (std::fabs(flash - byServer) < std::fabs(nearest - byServer)) nearest = flash;
        if (std::fabs(nearest - byServer) > 300e6) continue;
        const double difference = (nearest - byServer) / 1e6;
        // A frame is drawn up to two display periods before it is shown.
        const int64_t stalled = stalledNs(int64_t(std::min<double>(nearest, byServer)) - 40000000,
                                          int64_t(std::max<double>(nearest, byServer)));
        std::printf("beat: flash - onset %+.1f ms (by arrival %+.1f ms)", difference,
                    (nearest - byArrival) / 1e6);
        if (stalled >= kSpoilingNs) {
            std::printf(", machine stalled %.0f ms\n", stalled / 1e6);
            ++spoiled;
            continue;
        }
        std::printf("\n");
        differences.push_back(difference);
    }
    double mean = 0, worst = 0;
    for (double d : differences) mean += d / differences.size(), worst = std::max(worst, std::fabs(d));
    std::printf("beats %zu mean %.1f worst %.1f (%zu window samples, %zu flashes, %zu beats in machine stalls, "
                "%zu stalls in all)\n", differences.size(), mean, worst, samples.size(), flashes.size(), spoiled,
                stalls.seen.size());
    return differences.empty() ? 1 : 0;
}
