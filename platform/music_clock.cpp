// The music clock's filter: a linear estimate of the heard frame, re-anchored at every
// observation, its slope steered by the error (slowly within the observations' jitter, over a
// few frames beyond it); and a sound graph's report turned into a heard frame at the stream's
// rate.
#include "platform/music_clock.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kSteerSeconds = 0.5;    // an error is worked off over this long
constexpr double kMostSteer = 0.1;       // the slope stays within 10% of the nominal rate
constexpr double kFollowSeconds = 0.04;  // an error beyond the jitter is taken up over this long
constexpr double kSlowest = 0.5, kFastest = 1.5;  // the slope's bounds while following
constexpr double kJumpSeconds = 0.2;     // errors beyond this are no jitter
constexpr int64_t kStaleNs = 300000000;  // observations stop: the output is gone
}  // namespace

void musicClockStart(MusicClock& clock, int rate, int64_t startFrame, int64_t nowNs,
                     double jitterSeconds) {
    clock = MusicClock{};
    clock.rateFramesPerNs = rate * 1e-9;
    clock.jitterFrames = jitterSeconds * rate;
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

double musicClockFrameAhead(const MusicClock& clock, int64_t nowNs, int64_t aheadNs) {
    const double now = musicClockFrame(clock, nowNs);
    const bool running = musicClockFrame(clock, nowNs + 1000000) > now;
    return running ? now + double(aheadNs) * clock.rateFramesPerNs : now;
}

// The estimate is re-anchored where it stands (so it is continuous). An error within the
// jitter is steered away over half a second, within +-10% of the nominal rate. What lies
// beyond (the sound lost a cycle of its graph, or a young stream's report moved) is taken up
// over a few frames, the slope between half and one and a half times the nominal rate: the
// picture slows down or hurries but does not stand still (a held frame shows as a stutter).
// A lag over 200 ms (the sound stalled) holds the clock; a lead over 200 ms (the sound skipped
// ahead) is taken at once; 300 ms without observations fall back to the nominal rate.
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
    const double error = heardFrame - estimate;
    const double errorSeconds = error / (nominal * 1e9);
    if (errorSeconds > kJumpSeconds) {
        clock.baseFrames = heardFrame;
        clock.slope = nominal;
    } else if (errorSeconds < -kJumpSeconds) {
        clock.slope = 0;
    } else {
        const double beyondJitter = std::copysign(std::max(0.0, std::fabs(error) - clock.jitterFrames), error);
        const double steer = std::clamp(errorSeconds / kSteerSeconds, -kMostSteer, kMostSteer) +
                             beyondJitter / (nominal * 1e9) / kFollowSeconds;
        clock.slope = nominal * std::clamp(1 + steer, kSlowest, kFastest);
    }
}

double graphHeardFrame(const GraphTiming& timing, int rate, int64_t atNs) {
    const double delaySeconds = double(timing.delayTicks) * timing.rateNum / timing.rateDenom;
    const double sinceSeconds = double(atNs - timing.nowNs) * 1e-9;
    return std::min(double(timing.takenFrames) + (sinceSeconds - delaySeconds) * rate,
                    double(timing.handedFrames));
}

double streamMusicFrame(double streamHeard, int64_t musicStreamFrame, int64_t startFrame) {
    return double(startFrame) + std::max(0.0, streamHeard - double(musicStreamFrame));
}

double graphMusicFrame(const GraphTiming& timing, int rate, int64_t atNs, int64_t musicStreamFrame,
                       int64_t startFrame) {
    return streamMusicFrame(graphHeardFrame(timing, rate, atNs), musicStreamFrame, startFrame);
}
