// The music under SDL's dummy audio driver: short tones encoded with LAME decode and play;
// empty, random, WAV and truncated data are rejected with a reason; the clock starts at 0,
// never goes backwards, follows a steady clock and keeps going after the last sample; paused it
// holds, and a seek restarts it at the asked time.
#include <gtest/gtest.h>
#include <lame/lame.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/music.h"

namespace {
using Clock = std::chrono::steady_clock;

// A sine tone as an MP3 with its Info tag (which tells the decoder the exact length).
std::vector<uint8_t> encodeTone(double seconds, int rate, int channels) {
    lame_global_flags* lame = lame_init();
    lame_set_in_samplerate(lame, rate);
    lame_set_out_samplerate(lame, rate);
    lame_set_num_channels(lame, channels);
    lame_set_mode(lame, channels == 1 ? MONO : JOINT_STEREO);
    lame_set_brate(lame, 128);
    lame_set_quality(lame, 7);
    lame_init_params(lame);
    const int frames = static_cast<int>(seconds * rate);
    std::vector<short> pcm(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            pcm[static_cast<size_t>(i) * channels + c] =
                static_cast<short>(8000 * std::sin(2 * M_PI * 440.0 * i / rate));
    std::vector<uint8_t> mp3(static_cast<size_t>(1.25 * frames + 7200) * 2 + 16384);
    int size = channels == 2
                   ? lame_encode_buffer_interleaved(lame, pcm.data(), frames, mp3.data(),
                                                    static_cast<int>(mp3.size()))
                   : lame_encode_buffer(lame, pcm.data(), pcm.data(), frames, mp3.data(),
                                        static_cast<int>(mp3.size()));
    size += lame_encode_flush(lame, mp3.data() + size, static_cast<int>(mp3.size()) - size);
    mp3.resize(static_cast<size_t>(size));
    std::vector<uint8_t> tag(4096);
    const size_t tagSize = lame_get_lametag_frame(lame, tag.data(), tag.size());
    std::memcpy(mp3.data(), tag.data(), tagSize);
    lame_close(lame);
    return mp3;
}

// One second of a 16-bit stereo tone as a WAV file: long enough that the decoder gives up
// with an error rather than just finding no frame.
std::vector<uint8_t> wavFile() {
    const uint32_t dataBytes = 44100 * 4;
    std::vector<uint8_t> wav;
    auto put = [&wav](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
    put(36 + dataBytes, 4);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4), put(1, 2), put(2, 2), put(44100, 4), put(44100 * 4, 4), put(4, 2), put(16, 2);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    put(dataBytes, 4);
    for (uint32_t i = 0; i < dataBytes / 4; ++i) {
        const auto sample = static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.0627)));
        put(sample, 2), put(sample, 2);
    }
    return wav;
}

std::vector<uint8_t> randomBytes() {
    std::vector<uint8_t> bytes(20000);
    uint32_t state = 12345;
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>((state = state * 1103515245 + 12345) >> 16);
    return bytes;
}

int64_t msSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count() /
           1000;
}

class Music : public testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
    void SetUp() override { ASSERT_TRUE(musicInit()) << musicError(); }
    void TearDown() override { musicClose(); }
};
}  // namespace

TEST_F(Music, RejectsWhatIsNotACompleteMp3) {
    const std::vector<uint8_t> tone = encodeTone(1.0, 44100, 2);
    const std::vector<uint8_t> truncated(tone.begin(), tone.begin() + tone.size() / 2);
    struct Case { const char* name; std::vector<uint8_t> bytes; const char* reason; };
    const Case cases[] = {
        {"empty", {}, "empty"},
        {"random bytes", randomBytes(), "not MP3"},
        {"WAV", wavFile(), "cannot be decoded"},
        {"first half of an MP3", truncated, "truncated"},
    };
    for (const Case& bad : cases) {
        EXPECT_FALSE(musicOpen(bad.bytes.data(), bad.bytes.size())) << bad.name;
        EXPECT_NE(std::strstr(musicError(), bad.reason), nullptr) << bad.name << ": " << musicError();
    }
}

TEST_F(Music, OpensStereoAndMonoTracksOfAnyRate) {
    const std::vector<uint8_t> tracks[] = {encodeTone(0.5, 44100, 2), encodeTone(0.5, 22050, 1),
                                           encodeTone(0.5, 48000, 2)};
    for (const std::vector<uint8_t>& track : tracks)
        EXPECT_TRUE(musicOpen(track.data(), track.size())) << musicError();
}

// The clock is read between two steady-clock readings; it must lie between them (1 ms of
// rounding either side), even well past the end of a half-second track.
TEST_F(Music, ClockFollowsASteadyClockPastTheEnd) {
    const std::vector<uint8_t> track = encodeTone(0.5, 44100, 2);
    ASSERT_TRUE(musicOpen(track.data(), track.size())) << musicError();
    EXPECT_EQ(musicPositionMs(), 0);  // not playing yet
    const Clock::time_point start = Clock::now();
    musicPlay();
    int32_t previous = 0;
    int64_t worstEarly = 0, worstLate = 0, samples = 0;
    double offsetSum = 0, offsetSquares = 0;
    while (msSince(start) < 1500) {
        const int64_t before = msSince(start);
        const int32_t position = musicPositionMs();
        const int64_t after = msSince(start);
        ASSERT_GE(position, previous) << "went backwards";
        previous = position;
        worstEarly = std::max(worstEarly, before - 1 - position);
        worstLate = std::max(worstLate, position - after - 1);
        const double offset = position - (before + after) / 2.0;
        offsetSum += offset;
        offsetSquares += offset * offset;
        ++samples;
        std::this_thread::sleep_for(std::chrono::microseconds(700));
    }
    EXPECT_LE(worstEarly, 0);
    EXPECT_LE(worstLate, 0);
    EXPECT_GE(previous, 1490);
    const double mean = offsetSum / samples;
    std::printf("clock vs steady clock over %lld reads: offset %.3f ms, jitter (sd) %.3f ms\n",
                static_cast<long long>(samples), mean,
                std::sqrt(std::max(0.0, offsetSquares / samples - mean * mean)));
}

// Paused, the clock holds exactly (asked for now or ahead); resumed, it goes on from the held
// time. A seek restarts it at the asked time, paused or playing, backwards too.
TEST_F(Music, PauseHoldsTheClockAndASeekRestartsIt) {
    const std::vector<uint8_t> track = encodeTone(0.5, 44100, 2);
    ASSERT_TRUE(musicOpen(track.data(), track.size())) << musicError();
    musicPlay(1000);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    musicSetPaused(true);
    const int32_t held = musicPositionMs();
    EXPECT_GE(held, 1049);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(musicPositionMs(), held);
    EXPECT_EQ(musicPositionMs(25000000), held);

    // Resumed: on from the held time at the steady clock's pace.
    Clock::time_point start = Clock::now();
    musicSetPaused(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    int64_t before = msSince(start);
    int32_t position = musicPositionMs();
    int64_t after = msSince(start);
    EXPECT_GE(position, held + before - 1);
    EXPECT_LE(position, held + after + 1);

    // A seek back while playing restarts there.
    start = Clock::now();
    musicSeek(300);
    before = msSince(start);
    position = musicPositionMs();
    after = msSince(start);
    EXPECT_GE(position, 300 + before - 1);
    EXPECT_LE(position, 300 + after + 1);

    // Paused, a seek moves the held time; resuming plays on from there.
    musicSetPaused(true);
    musicSeek(20000);
    EXPECT_EQ(musicPositionMs(), 20000);
    start = Clock::now();
    musicSetPaused(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    before = msSince(start);
    position = musicPositionMs();
    after = msSince(start);
    EXPECT_GE(position, 20000 + before - 1);
    EXPECT_LE(position, 20000 + after + 1);
}
