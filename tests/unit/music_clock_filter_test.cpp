// The filtered music clock, fed with made-up observations of an output: it waits until the
// sound is heard to move, follows jittery reports smoothly and never backwards, holds while the
// sound stalls, and runs on at the nominal rate once the reports stop.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/music_clock.h"

namespace {
constexpr int kRate = 44100;
constexpr int64_t kMs = 1000000;

double ms(double frames) { return frames * 1000.0 / kRate; }

// Drives the clock with one observation per 60 Hz frame for `frames` frames; `heardMs` gives
// what the output reports at a steady time (ms). Returns the clock's readings, in ms.
template <typename Heard>
std::vector<double> run(MusicClock& clock, int64_t& nowNs, int frames, Heard heardMs) {
    std::vector<double> readings;
    for (int i = 0; i < frames; ++i) {
        nowNs += 16666667;
        musicClockObserve(clock, nowNs, heardMs(nowNs / 1e6) * kRate / 1000.0);
        readings.push_back(ms(musicClockFrame(clock, nowNs)));
    }
    return readings;
}

double residualSd(const std::vector<double>& readings) {
    double sum = 0, squares = 0;
    for (size_t i = 1; i < readings.size(); ++i) {
        const double step = readings[i] - readings[i - 1] - 16.666667;
        sum += step;
        squares += step * step;
    }
    const double n = double(readings.size() - 1), mean = sum / n;
    return std::sqrt(squares / n - mean * mean);
}

void expectNeverBackwards(const std::vector<double>& readings) {
    for (size_t i = 1; i < readings.size(); ++i) ASSERT_GE(readings[i], readings[i - 1]) << i;
}
}  // namespace

TEST(MusicClockFilter, WaitsAtTheStartUntilTheSoundMoves) {
    MusicClock clock;
    int64_t now = 0;
    musicClockStart(clock, kRate, 441000, now);  // play from 10000 ms
    // 150 ms of buffering: nothing heard yet, then the sound runs from there.
    std::vector<double> readings =
        run(clock, now, 60, [](double t) { return t < 150 ? 10000.0 : 10000.0 + t - 150; });
    EXPECT_DOUBLE_EQ(readings[0], 10000.0);
    EXPECT_DOUBLE_EQ(readings[7], 10000.0);  // 133 ms
    EXPECT_NEAR(readings.back(), 10000.0 + 1000 - 150, 1.0);
    expectNeverBackwards(readings);
}

TEST(MusicClockFilter, FollowsJitteryReportsSmoothly) {
    // Reports that jump +-10 ms around the truth (callbacks 14 to 46 ms apart), a sound card
    // 0.1% slow, and a steady 30 ms offset the clock starts with.
    const double jitter[] = {0, 9, -7, 10, -10, 4, -3, 8, -9, 2};
    MusicClock clock;
    int64_t now = 0;
    musicClockStart(clock, kRate, 0, now);
    int n = 0;
    std::vector<double> readings = run(clock, now, 1200, [&](double t) {
        return t < 30 ? 0.0 : (t - 30) * 0.999 + jitter[n++ % 10];
    });
    expectNeverBackwards(readings);
    EXPECT_LT(residualSd({readings.begin() + 120, readings.end()}), 0.5);
    const double t = now / 1e6;
    EXPECT_NEAR(readings.back(), (t - 30) * 0.999, 3.0);
}

TEST(MusicClockFilter, HoldsWhileTheSoundStallsThenCatchesUp) {
    MusicClock clock;
    int64_t now = 0;
    musicClockStart(clock, kRate, 0, now);
    run(clock, now, 60, [](double t) { return t; });  // 1 s of normal play
    // The sound drops out for 600 ms and resumes where it stopped.
    std::vector<double> readings =
        run(clock, now, 240, [](double t) { return t < 1000 ? t : t < 1600 ? 1000.0 : t - 600; });
    expectNeverBackwards(readings);
    for (size_t i = 0; i < readings.size(); ++i) {
        const double t = 1000 + (i + 1) * 16.666667, heard = t < 1600 ? 1000 : t - 600;
        EXPECT_LE(readings[i] - heard, 220.0) << "at " << t << " ms";  // the jump threshold
    }
    EXPECT_NEAR(readings.back(), now / 1e6 - 600, 3.0);  // 2.4 s after the sound came back
}

TEST(MusicClockFilter, RunsOnAtTheNominalRateWhenReportsStop) {
    MusicClock clock;
    int64_t now = 0;
    musicClockStart(clock, kRate, 0, now);
    run(clock, now, 60, [](double t) { return t; });
    const double atLoss = ms(musicClockFrame(clock, now));
    const int64_t later = now + 2000 * kMs;  // no observation for 2 s: the server is gone
    EXPECT_NEAR(ms(musicClockFrame(clock, later)), atLoss + 2000, 1.0);
    EXPECT_GE(musicClockFrame(clock, later + 16 * kMs), musicClockFrame(clock, later));
}
