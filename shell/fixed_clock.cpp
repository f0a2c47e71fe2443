// Frame times of a fixed-clock run.
#include "shell/fixed_clock.h"

#include "shell/timeline.h"

std::vector<int32_t> fixedClockTimes(int32_t from, int32_t to, int fps, bool endOnTo) {
    std::vector<int32_t> times;
    for (int64_t i = 0;; ++i) {
        // This is round(i * 1000 / fps) with halves rounded up, in 64 bits. At 60 fps, frame 1
        // gives (2000 + 60) / 120 = 17.
        int64_t t = from + (i * 2000 + fps) / (2 * fps);
        if (t > to) break;
        times.push_back(int32_t(t));
    }
    // At 60 fps from 0 to 20 the loop yields 0 and 17, so 20 is appended.
    if (endOnTo && (times.empty() || times.back() != to)) times.push_back(to);
    return times;
}

int32_t fixedClockStart(int32_t at) {
    const int window = timelineWindow(at);
    // A time outside every window runs from itself alone.
    return window >= 0 ? timelineWindowStart(window) : at;
}

std::vector<int32_t> fixedClockTimesAt(int32_t at, int fps) {
    return fixedClockTimes(fixedClockStart(at), at, fps, true);
}
