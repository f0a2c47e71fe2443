// The pack's vantor.mp3, decoded gaplessly as the player does: its format, length and level, and
// that the strongest low-band onset of every bar lands on the show's beat (165 + 1333 k ms).
#include <gtest/gtest.h>
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {
constexpr int kRate = 44100;
constexpr int kLastBarWithAccent = 118;  // the final chord; after it the track rings out
constexpr double kToleranceMs = 5.0;

struct Track {
    long rate = 0;
    int channels = 0;
    std::vector<float> mono;  // (left + right) / 2
    float peak = 0.0f, tailPeak = 0.0f;  // whole track, and after 160.7 s
};

bool decodeTrack(const std::string& path, Track& track, std::string& error) {
    mpg123_init();
    int code = MPG123_OK;
    mpg123_handle* handle = mpg123_new(nullptr, &code);
    if (!handle) {
        error = "mpg123_new failed";
        return false;
    }
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
    mpg123_format_none(handle);
    mpg123_format(handle, kRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    bool ok = mpg123_open(handle, path.c_str()) == MPG123_OK;
    int encoding = 0;
    ok = ok && mpg123_getformat(handle, &track.rate, &track.channels, &encoding) == MPG123_OK;
    std::vector<int16_t> block(8192);
    size_t frame = 0, tailStart = size_t(160.7 * kRate);
    while (ok) {
        size_t bytes = 0;
        code = mpg123_read(handle, reinterpret_cast<unsigned char*>(block.data()), block.size() * 2, &bytes);
        for (size_t i = 0; i + 1 < bytes / 2; i += 2, ++frame) {
            float left = block[i] / 32768.0f, right = block[i + 1] / 32768.0f;
            float peak = std::max(std::fabs(left), std::fabs(right));
            track.peak = std::max(track.peak, peak);
            if (frame >= tailStart) track.tailPeak = std::max(track.tailPeak, peak);
            track.mono.push_back((left + right) * 0.5f);
        }
        if (code == MPG123_DONE) break;
        ok = code == MPG123_OK || code == MPG123_NEW_FORMAT;
    }
    if (!ok) error = path + ": " + mpg123_strerror(handle);
    mpg123_close(handle);
    mpg123_delete(handle);
    return ok;
}

// Zero-phase Butterworth band edge (run forwards, then backwards, so onsets keep their time),
// and the running sum of its energy.
std::vector<double> bandEnergySum(const std::vector<float>& input, double hz, bool highPass) {
    double k = std::tan(M_PI * hz / kRate), norm = 1.0 / (1.0 + std::sqrt(2.0) * k + k * k);
    double b0 = (highPass ? 1.0 : k * k) * norm, b1 = (highPass ? -2.0 : 2.0) * b0;
    double a1 = 2.0 * (k * k - 1.0) * norm, a2 = (1.0 - std::sqrt(2.0) * k + k * k) * norm;
    std::vector<double> band(input.begin(), input.end());
    for (int pass = 0; pass < 2; ++pass) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (size_t n = 0; n < band.size(); ++n) {
            size_t i = pass == 0 ? n : band.size() - 1 - n;
            double x = band[i], y = b0 * x + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            band[i] = y;
        }
    }
    std::vector<double> sum(band.size() + 1, 0.0);
    for (size_t i = 0; i < band.size(); ++i) sum[i + 1] = sum[i] + band[i] * band[i];
    return sum;
}

double energy(const std::vector<double>& sum, size_t from, size_t to) { return sum[to] - sum[from]; }

// Frame where the strongest accent in [from, to) starts. Which accent: the largest rise of the
// low band's energy from one 10 ms to the next (kick and sub). Where it starts: the sharpest attack
// above 1 kHz (the kick's click, a stab or crash) from 60 ms before that rise, as the largest ratio
// of the energy of the next 2 ms over the previous 2 ms. The low band alone would place the accent
// up to 45 ms late: a kick sweeping down into the band, or beating with the sub, keeps rising.
size_t accentStart(const std::vector<double>& low, const std::vector<double>& high, size_t from, size_t to) {
    const size_t window = kRate / 100, search = kRate * 6 / 100, attack = kRate / 500;
    from = std::max(from, window + search);
    to = std::min(to, low.size() - window - 1);
    size_t strongest = from;
    double bestRise = -1.0;
    for (size_t i = from; i < to; ++i) {
        double rise = energy(low, i, i + window) - energy(low, i - window, i);
        if (rise > bestRise) bestRise = rise, strongest = i;
    }
    double floor = energy(high, strongest - search, strongest + window) * 1e-4;
    size_t start = strongest;
    double bestRatio = 0.0;
    for (size_t i = strongest - search; i <= strongest + window / 2; ++i) {
        double ratio = energy(high, i, i + attack) / (energy(high, i - attack, i) + floor);
        if (ratio > bestRatio) bestRatio = ratio, start = i;
    }
    return start;
}

const Track& packTrack() {
    static Track track;
    static bool loaded = false;
    if (!loaded) {
        std::string error;
        loaded = true;
        if (!decodeTrack(std::string(OSTREL_DATA_DIR) + "/vantor.mp3", track, error)) ADD_FAILURE() << error;
    }
    return track;
}
}  // namespace

TEST(MusicTrack, FormatLengthAndLevel) {
    const Track& track = packTrack();
    EXPECT_EQ(track.rate, kRate);
    EXPECT_EQ(track.channels, 2);
    EXPECT_GE(track.mono.size(), size_t(161 * kRate)) << "the show runs to 160.7 s";
    EXPECT_GT(track.peak, 0.7f) << "the track is mastered close to -1 dBFS";
    EXPECT_LT(track.peak, 0.97f) << "no clipping";
    EXPECT_LT(track.tailPeak, 0.002f) << "rung out to silence by 160.7 s";
}

// Every bar, from the first title word to the final chord: the strongest accent between half a
// beat before a downbeat and half a beat before the next one starts on that downbeat.
TEST(MusicTrack, EveryBarAccentsItsDownbeat) {
    const Track& track = packTrack();
    ASSERT_GE(track.mono.size(), size_t(161 * kRate));
    std::vector<double> low = bandEnergySum(track.mono, 150.0, false);
    std::vector<double> high = bandEnergySum(track.mono, 1000.0, true);

    double worst = 0.0, sum = 0.0;
    for (int bar = 0; bar <= kLastBarWithAccent; ++bar) {
        long downbeatMs = 165 + 1333L * bar;
        size_t downbeat = size_t((downbeatMs * 441 + 5) / 10);  // round(ms * 44.1)
        size_t halfBeat = size_t(0.1665 * kRate);
        size_t onset = accentStart(low, high, downbeat - std::min(downbeat, halfBeat),
                                   downbeat + size_t(1.333 * kRate) - halfBeat);
        double offsetMs = (double(onset) - double(downbeat)) * 1000.0 / kRate;
        EXPECT_LE(std::fabs(offsetMs), kToleranceMs) << "bar " << bar << " at " << downbeatMs << " ms";
        worst = std::max(worst, std::fabs(offsetMs));
        sum += offsetMs;
    }
    std::printf("accent offsets over bars 0-%d: mean %+.2f ms, worst %.2f ms\n", kLastBarWithAccent,
                sum / (kLastBarWithAccent + 1), worst);
}
