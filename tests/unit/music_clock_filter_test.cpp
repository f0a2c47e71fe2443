// The filtered music clock, fed with made-up observations of an output: it waits until the
// sound is heard to move, follows jittery reports smoothly and never backwards, takes up the
// sound's own stalls and jumps within a few frames, holds while the sound stalls long, and
// runs on at the nominal rate once the reports stop. A sound graph's reports (PipeWire's) are
// turned into heard frames at the stream's rate.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/music_clock.h"

namespace {
constexpr int kRate = 44100;
constexpr int64_t kMs = 1000000;
constexpr double kServerJitter = 0.004;         // time-stamped reports
constexpr double kDeviceJitter = 1024.0 / kRate;  // a callback's count of a 1024-frame buffer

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
    musicClockStart(clock, kRate, 441000, now, kServerJitter);  // play from 10000 ms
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
    musicClockStart(clock, kRate, 0, now, kDeviceJitter);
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
    musicClockStart(clock, kRate, 0, now, kServerJitter);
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
    musicClockStart(clock, kRate, 0, now, kServerJitter);
    run(clock, now, 60, [](double t) { return t; });
    const double atLoss = ms(musicClockFrame(clock, now));
    const int64_t later = now + 2000 * kMs;  // no observation for 2 s: the server is gone
    EXPECT_NEAR(ms(musicClockFrame(clock, later)), atLoss + 2000, 1.0);
    EXPECT_GE(musicClockFrame(clock, later + 16 * kMs), musicClockFrame(clock, later));
}

TEST(MusicClockFilter, GraphReportsBecomeFramesAtTheStreamsRate) {
    struct Case {
        int64_t delayTicks;
        int32_t rateNum, rateDenom;
        int64_t sinceReportMs;
        double heard;  // stream frames at 44100 Hz
    } cases[] = {
        {0, 1, 48000, 0, 10000},           // nothing between the graph and the device
        {1024, 1, 48000, 0, 10000 - 940.8},  // 21.33 ms of the graph's 48 kHz
        {1024, 1, 44100, 0, 10000 - 1024},  // the graph at the stream's own rate
        {2048, 1, 96000, 10, 10000 - 940.8 + 441},  // half a tick's length; 10 ms since
        {3, 1, 1000, 5, 10000 - 132.3 + 220.5},  // ticks of any length
        {0, 1, 48000, 100, 10882},  // no report for 100 ms: what was handed over, no more
    };
    for (const Case& c : cases) {
        const GraphTiming timing = {5 * kMs, 10000, 10882, c.delayTicks, c.rateNum, c.rateDenom};
        EXPECT_NEAR(graphHeardFrame(timing, kRate, (5 + c.sinceReportMs) * kMs), c.heard, 0.05)
            << c.delayTicks << " ticks of " << c.rateNum << "/" << c.rateDenom;
    }
}

TEST(MusicClockFilter, AYoungStreamsJumpsBeforeTheMusicAreNotSeen) {
    // A stream playing silence from the start whose reports jump while it is young (its delay
    // grows from nothing to 2048 ticks at 48 kHz at 300 ms, then to 4096 at 700 ms as the
    // graph settles); the music from 10000 ms enters it at stream frame 44100 (1 s in), and the
    // clock started then waits exactly at 10000 ms until the music is heard.
    auto delayAt = [](double t) { return t < 300 ? 0 : t < 700 ? 2048 : 4096; };
    auto report = [&](double t) {
        // The graph takes the stream's frames in real time, in 10 ms cycles.
        const double cycleMs = std::floor(t / 10) * 10;
        const int64_t taken = int64_t(cycleMs * kRate / 1000);
        return GraphTiming{int64_t(cycleMs * kMs), taken, taken + 882, delayAt(cycleMs), 1, 48000};
    };
    const int64_t musicStreamFrame = kRate;  // at 1 s
    const int64_t startFrame = 441000;
    for (double t = 0; t < 1000 + 85; t += 7)  // silence, and the music not yet heard
        EXPECT_DOUBLE_EQ(graphMusicFrame(report(t), kRate, int64_t(t * kMs), musicStreamFrame,
                                         startFrame), startFrame) << t;

    MusicClock clock;
    int64_t now = 1000 * kMs;
    musicClockStart(clock, kRate, startFrame, now, kServerJitter);
    std::vector<double> readings = run(clock, now, 180, [&](double t) {
        return ms(graphMusicFrame(report(t), kRate, int64_t(t * kMs), musicStreamFrame, startFrame));
    });
    expectNeverBackwards(readings);
    EXPECT_DOUBLE_EQ(readings[3], 10000.0);  // 1067 ms: 85 ms of graph delay still to go
    // From then on the clock is the music heard: 85.3 ms behind the stream's frames.
    for (size_t i = 30; i < readings.size(); ++i) {
        const double t = 1000 + (i + 1) * 16.666667;
        EXPECT_NEAR(readings[i], 10000 + t - 1000 - 85.3, 1.0) << "at " << t << " ms";
    }
}

TEST(MusicClockFilter, TakesUpTheSoundsOwnStallsAndJumpsWithinAFewFrames) {
    // Time-stamped reports (2 ms of jitter) of a sound that plays steadily from 30 ms, then at
    // 2 s loses time or moves: what the clock shows 0.5 s and 1 s after that, at most.
    const double jitter[] = {0, 1.5, -1, 2, -2, 0.5, -0.5, 1, -1.5, 0.2};
    struct Case {
        const char* name;
        double lostMs;    // the sound stops for this long at 2 s
        double jumpMs;    // or its reports move by this much at 2 s (a young stream's)
        int followFrames; // frames until the clock is within 5 ms of the sound again
        double worstMs;   // the clock's largest distance from the sound after 2 s
    } cases[] = {
        {"steady", 0, 0, 0, 3},
        {"a graph cycle lost", 21.3, 0, 6, 24},
        {"two cycles lost", 42.7, 0, 8, 45},
        {"200 ms lost", 200, 0, 30, 115},
        {"reports 25 ms later", 0, -25, 6, 28},
        {"reports 30 ms earlier", 0, 30, 6, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sound = [&](double t) {
            const double played = t < 30 ? 0 : t - 30;
            if (t < 2000) return played;
            return std::max(played - c.lostMs, 1970.0) + c.jumpMs;
        };
        MusicClock clock;
        int64_t now = 0;
        musicClockStart(clock, kRate, 0, now, kServerJitter);
        int n = 0;
        run(clock, now, 120, [&](double t) { return sound(t) + jitter[n++ % 10]; });  // to 2 s
        // Each frame also shows the music 25 ms ahead (the middle of its time on screen).
        std::vector<double> readings, shown;
        for (int frame = 0; frame < 60; ++frame) {
            now += 16666667;
            musicClockObserve(clock, now, (sound(now / 1e6) + jitter[n++ % 10]) * kRate / 1000.0);
            readings.push_back(ms(musicClockFrame(clock, now)));
            shown.push_back(ms(musicClockFrameAhead(clock, now, 25 * kMs)));
        }
        expectNeverBackwards(readings);
        int followed = -1;
        double worst = 0;
        for (size_t i = 0; i < readings.size(); ++i) {
            const double t = 2000 + (i + 1) * 16.666667, off = std::fabs(readings[i] - sound(t));
            worst = std::max(worst, off);
            if (off > 5) {
                followed = -1;
            } else if (followed < 0) {
                followed = int(i);
            }
            // Never a held frame: the picture slows down to take up a lag, it does not stop.
            if (i > 0) {
                EXPECT_GT(readings[i] - readings[i - 1], 16.666667 / 2 - 0.5) << "frame " << i;
                EXPECT_GT(shown[i] - shown[i - 1], 16.666667 / 2 - 0.5) << "frame " << i;
            }
        }
        EXPECT_GE(followed, 0) << "never within 5 ms again";
        EXPECT_LE(followed, c.followFrames);
        EXPECT_LE(worst, c.worstMs);
        EXPECT_NEAR(readings.back(), sound(now / 1e6), 3.0);
    }
}
