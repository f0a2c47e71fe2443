// A linear estimate of the heard frame, re-anchored where it stands at every observation (so
// it is continuous), whose slope steers the error away over half a second, within +-10% of
// the nominal rate. A large lag (the sound stalled) holds the clock; a large lead (the sound
// skipped ahead) is taken at once; 300 ms without observations fall back to the nominal rate.
// A sound graph's report becomes a heard frame here too, its delay moved to the stream's rate.
#include "platform/music_clock.h"

#include <algorithm>

namespace {
constexpr double kSteerSeconds = 0.5;    // an error is worked off over this long
constexpr double kMostSteer = 0.1;       // the slope stays within 10% of the nominal rate
constexpr double kJumpSeconds = 0.2;     // errors beyond this are no jitter
constexpr int64_t kStaleNs = 300000000;  // observations stop: the output is gone
}  // namespace

void musicClockStart(MusicClock& clock, int rate, int64_t startFrame, int64_t nowNs) {
    clock = MusicClock{};
    clock.rateFramesPerNs = rate * 1e-9;
    clock.startFrame = startFrame;
    clock.baseNs = nowNs;
    clock.baseFrames = double(startFrame);
    clock.lastObservedNs = nowNs;
}

double musicClockFrame(const MusicClock& clock, int64_t atNs) {
    const int64_t staleFrom = std::max(clock.lastObservedNs + kStaleNs, clock.baseNs);
    if (atNs <= staleFrom) return clock.baseFrames + double(atNs - clock.baseNs) * clock.slope;
    return clock.baseFrames + double(staleFrom - clock.baseNs) * clock.slope +
           double(atNs - staleFrom) * clock.rateFramesPerNs;
}

void musicClockObserve(MusicClock& clock, int64_t nowNs, double heardFrame) {
    if (nowNs < clock.baseNs) return;
    const double estimate = musicClockFrame(clock, nowNs);
    clock.baseNs = nowNs;
    clock.baseFrames = estimate;
    clock.lastObservedNs = nowNs;
    const double nominal = clock.rateFramesPerNs;
    if (!clock.started) {
        // Nothing is heard until the output has filled its buffers: the clock waits at the start.
        if (heardFrame <= double(clock.startFrame)) return;
        clock.started = true;
        clock.baseFrames = std::max(estimate, heardFrame);
        clock.slope = nominal;
        return;
    }
    const double errorSeconds = (heardFrame - estimate) / (nominal * 1e9);
    if (errorSeconds > kJumpSeconds) {
        clock.baseFrames = heardFrame;
        clock.slope = nominal;
    } else if (errorSeconds < -kJumpSeconds) {
        clock.slope = 0;
    } else {
        clock.slope = nominal * (1 + std::clamp(errorSeconds / kSteerSeconds, -kMostSteer, kMostSteer));
    }
}

double graphHeardFrame(const GraphTiming& timing, int rate, int64_t atNs) {
    const double delaySeconds = double(timing.delayTicks) * timing.rateNum / timing.rateDenom;
    const double sinceSeconds = double(atNs - timing.nowNs) * 1e-9;
    return std::min(double(timing.takenFrames) + (sinceSeconds - delaySeconds) * rate,
                    double(timing.handedFrames));
}

double graphMusicFrame(const GraphTiming& timing, int rate, int64_t atNs, int64_t musicStreamFrame,
                       int64_t startFrame) {
    const double heard = graphHeardFrame(timing, rate, atNs) - double(musicStreamFrame);
    return double(startFrame) + std::max(0.0, heard);
}
