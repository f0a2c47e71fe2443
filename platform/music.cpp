// The music: the whole MP3 is decoded from memory with libmpg123 (gapless) into 16-bit
// stereo frames at 44100 Hz, handed to a PulseAudio server's stream where one answers
// (PipeWire's PulseAudio service too), else to a PipeWire server's own stream, else to an SDL2
// audio device; SDL_AUDIODRIVER=pulseaudio or pipewire asks for that server only, any other
// driver for SDL.
// The play position counts sample frames, filtered by the music clock from what the output
// reports: the server's play time (its output latency included), or on an SDL device the
// frames handed over minus one buffer, interpolated between callbacks. On SDL's dummy driver
// (not real time) and without any output it is a steady clock started at play. Frames become
// ms in one place. A server's stream opens with the output and plays silence until the music
// is asked for, so its timing has settled by the first beat. A pause corks the server's stream
// (or pauses the SDL device) and holds the clock; a resume or a seek starts the clock afresh
// from its frame, as the show's start does, on the same stream.
#include "platform/music.h"

#include <SDL.h>
#include <mpg123.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/music_clock.h"
#include "platform/pipewire_output.h"
#include "platform/pulse_output.h"

namespace {
using Clock = std::chrono::steady_clock;

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
// How far a sound server's play-time reports wander while its stream plays steadily.
constexpr double kReportJitterSeconds = 0.004;
// Drivers that consume audio at their own pace rather than in real time.
const char* const kUntimedDrivers[] = {"dummy", "disk"};

struct {
    bool pulse = false;            // playing through a PulseAudio server's stream
    bool pipewire = false;         // playing through a PipeWire server's own stream
    bool pipewireLossTold = false;
    SDL_AudioDeviceID device = 0;
    bool audioStarted = false;
    bool untimedDriver = false;
    int deviceBufferFrames = kBufferFrames;
    std::vector<int16_t> samples;  // interleaved stereo, the whole track
    int64_t frameCount = 0;        // frames in samples
    bool playing = false;
    bool paused = false;           // held by musicSetPaused; lastPosition is the held frame
    bool soughtWhilePaused = false;  // the held frame is not where the stream was held
    int64_t startFrame = 0;        // where play started
    Clock::time_point playStart;
    // Written by the audio thread only.
    int64_t nextFrame = 0;
    // A server's stream runs from musicInit on (silence before play), so the server's timing
    // has settled when the music starts. Each request for the music from a frame carries a
    // number; the audio thread starts it at its next buffer, notes the stream frame it starts
    // at, then the request's number as served.
    int64_t streamFrames = 0;      // audio thread: frames handed to the stream so far
    bool streamPlaying = false;    // audio thread: the music (not silence) is being handed over
    uint32_t requests = 0;         // main thread: requests made
    int64_t segmentFrame = 0;      // main thread: the music frame the last request starts at
    std::atomic<int64_t> playRequest{-1};  // number << 32 | frame, -1 when taken
    std::atomic<uint32_t> servedRequest{0};
    std::atomic<int64_t> musicStreamFrame{0};
    // The last callback's (frames handed over, steady time), published as a seqlock: an odd
    // sequence means a write is in progress.
    std::atomic<uint32_t> sequence{0};
    std::atomic<int64_t> handedFrames{0};
    std::atomic<int64_t> handedAtNs{0};
    // Main thread: the filtered clock, and the last position returned, so it never goes
    // backwards.
    MusicClock clock;
    int64_t lastPosition = 0;
    char error[512] = "";
} state;

int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

int64_t nsToFrames(int64_t ns) { return ns * kRate / 1000000000; }
int32_t framesToMs(int64_t frames) { return static_cast<int32_t>(frames * 1000 / kRate); }

bool fail(const std::string& message) {
    std::snprintf(state.error, sizeof state.error, "%s", message.c_str());
    return false;
}

std::string noSoundOutput() {
    return std::string("the sound output cannot start (") + SDL_GetError() +
           "); with SDL_AUDIODRIVER=dummy the show plays silently";
}

// Runs on the output's thread: copies the next frames, silence after the end.
void fillFrames(int16_t* samples, int64_t frames) {
    const int64_t available = std::clamp<int64_t>(state.frameCount - state.nextFrame, 0, frames);
    std::memcpy(samples, state.samples.data() + state.nextFrame * kChannels,
                available * kChannels * sizeof(int16_t));
    std::memset(samples + available * kChannels, 0, (frames - available) * kChannels * sizeof(int16_t));
    state.nextFrame += frames;
}

// Runs on a server stream's thread: silence until the music is asked for, then the music from
// the frame asked for.
void fillStream(int16_t* samples, int64_t frames) {
    const int64_t request = state.playRequest.exchange(-1);
    if (request >= 0) {
        state.nextFrame = request & 0xffffffff;
        state.streamPlaying = true;
        state.musicStreamFrame.store(state.streamFrames);
        state.servedRequest.store(uint32_t(request >> 32));
    }
    if (state.streamPlaying) fillFrames(samples, frames);
    else std::memset(samples, 0, frames * kChannels * sizeof(int16_t));
    state.streamFrames += frames;
}

// Asks the server's stream for the music from `frame` at its next buffer.
void requestMusicAt(int64_t frame) {
    state.requests += 1;
    state.segmentFrame = frame;
    state.playRequest.store(int64_t(state.requests) << 32 | frame);
}

// The stream frame the last requested music starts at; false until the audio thread has
// started it (no later request can be pending, so the frame it noted is that request's).
bool musicStreamStart(int64_t& streamFrame) {
    if (state.servedRequest.load() != state.requests || state.requests == 0) return false;
    streamFrame = state.musicStreamFrame.load();
    return true;
}

// The music frame heard now by the PipeWire stream's latest report; false while there is none
// or the music has not reached the stream yet. Tells once on stderr when the server is lost.
bool pipewireHeardFrame(int64_t now, double& heard) {
    GraphTiming timing;
    std::string why;
    if (!pipewireOutputAlive(why) && !state.pipewireLossTold) {
        state.pipewireLossTold = true;
        std::fprintf(stderr, "%s; the show goes on without sound\n", why.c_str());
    }
    int64_t musicFrom = 0;
    if (!musicStreamStart(musicFrom) || !pipewireOutputTiming(timing)) return false;
    heard = graphMusicFrame(timing, kRate, now, musicFrom, state.segmentFrame);
    return true;
}

// The music frame heard now through the PulseAudio stream: its play time past the frame the
// music entered it at; false while the server has reported nothing or the music has not
// reached the stream yet.
bool pulseHeardFrame(int64_t now, double& heard) {
    int64_t musicFrom = 0;
    double streamHeard = 0;
    if (!musicStreamStart(musicFrom) || !pulseOutputHeardFrames(kRate, now, streamHeard)) return false;
    heard = streamMusicFrame(streamHeard, musicFrom, state.segmentFrame);
    return true;
}

// The PipeWire stream plays the music from `frame` on: what it holds is dropped, and the
// music's place in the stream is taken anew from the audio thread.
void pipewireRestartAt(int64_t frame) {
    pipewireOutputFlush();
    requestMusicAt(frame);
}

// Runs on SDL's audio thread: the next frames, and how many frames the device has been given
// so far.
void fillAudio(void*, Uint8* stream, int length) {
    fillFrames(reinterpret_cast<int16_t*>(stream), length / static_cast<int64_t>(kChannels * sizeof(int16_t)));

    state.sequence.fetch_add(1);
    state.handedFrames.store(state.nextFrame);
    state.handedAtNs.store(nowNs());
    state.sequence.fetch_add(1);
}

void readHanded(int64_t& frames, int64_t& atNs) {
    for (;;) {
        const uint32_t before = state.sequence.load();
        frames = state.handedFrames.load();
        atNs = state.handedAtNs.load();
        if (!(before & 1) && state.sequence.load() == before) return;
    }
}

int64_t devicePositionFrames() {
    int64_t handed = 0, handedAtNs = 0;
    readHanded(handed, handedAtNs);
    if (handed == 0) return state.startFrame;  // no callback yet
    const int64_t sinceCallback = nsToFrames(std::max<int64_t>(nowNs() - handedAtNs, 0));
    const int64_t bufferStart = handed - state.deviceBufferFrames;
    return std::clamp<int64_t>(bufferStart + sinceCallback, state.startFrame, handed);
}

int64_t framesSincePlay() {
    return nsToFrames(
        std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - state.playStart).count());
}

int64_t playPositionFrames(int64_t aheadNs) {
    if (state.untimedDriver || (!state.device && !state.pulse && !state.pipewire))
        return state.startFrame + framesSincePlay();
    const int64_t now = nowNs();
    double heard = 0;
    if (state.pipewire || state.pulse) {
        // No more can have been heard than has played since the start: a server's first
        // reports can be far off.
        if (state.pipewire ? pipewireHeardFrame(now, heard) : pulseHeardFrame(now, heard))
            musicClockObserve(state.clock, now,
                              std::min(heard, double(state.startFrame + framesSincePlay())));
    } else
        musicClockObserve(state.clock, now, double(devicePositionFrames()));
    return static_cast<int64_t>(musicClockFrameAhead(state.clock, now, aheadNs));
}

// The output SDL_AUDIODRIVER asks for: a sound server's own stream, or an SDL driver.
struct AskedOutput {
    bool pipewire = true, pulse = true, sdl = true;
};

AskedOutput askedOutput() {
    const char* asked = SDL_getenv("SDL_AUDIODRIVER");
    AskedOutput output;
    if (!asked || !*asked) return output;
    output.pipewire = std::strcmp(asked, "pipewire") == 0;
    output.pulse = std::strcmp(asked, "pulseaudio") == 0;
    output.sdl = !output.pipewire && !output.pulse;
    return output;
}

bool cannotStart(const std::string& why) {
    return fail("the sound output cannot start (" + why +
                "); with SDL_AUDIODRIVER=dummy the show plays silently");
}

// Converts decoded 16-bit frames of another rate or channel count to the output format.
bool convertToOutput(std::vector<int16_t>& samples, long rate, int channels) {
    if (rate == kRate && channels == kChannels) return true;
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, channels, rate, AUDIO_S16SYS, kChannels,
                          kRate) < 0)
        return fail(std::string("the music's format cannot be converted: ") + SDL_GetError());
    const size_t bytes = samples.size() * sizeof(int16_t);
    std::vector<int16_t> buffer((bytes * convert.len_mult + 1) / sizeof(int16_t) + 1);
    std::memcpy(buffer.data(), samples.data(), bytes);
    convert.buf = reinterpret_cast<Uint8*>(buffer.data());
    convert.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&convert) != 0)
        return fail(std::string("the music's format cannot be converted: ") + SDL_GetError());
    buffer.resize(convert.len_cvt / sizeof(int16_t));
    samples.swap(buffer);
    return true;
}

// Decodes a whole MP3 held in memory. Fails on data that gives no frames, on decoder errors
// and on a track that ends before the length its header announces (a truncated file).
bool decode(mpg123_handle* decoder, const uint8_t* bytes, size_t size,
            std::vector<int16_t>& samples, long& rate, int& channels) {
    mpg123_param2(decoder, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    if (mpg123_open_feed(decoder) != MPG123_OK || mpg123_feed(decoder, bytes, size) != MPG123_OK)
        return fail(std::string("the decoder cannot take the music: ") + mpg123_strerror(decoder));
    rate = 0;
    channels = 0;
    std::vector<unsigned char> chunk(1 << 16);
    for (;;) {
        size_t done = 0;
        const int result = mpg123_read(decoder, chunk.data(), chunk.size(), &done);
        const int16_t* decoded = reinterpret_cast<const int16_t*>(chunk.data());
        samples.insert(samples.end(), decoded, decoded + done / sizeof(int16_t));
        if (result == MPG123_NEW_FORMAT) {
            int encoding = 0;
            mpg123_getformat(decoder, &rate, &channels, &encoding);
            if (encoding != MPG123_ENC_SIGNED_16)
                return fail("the music decodes to an unexpected sample format");
        } else if (result == MPG123_NEED_MORE || result == MPG123_DONE) {
            break;
        } else if (result != MPG123_OK) {
            return fail(std::string("the music cannot be decoded: ") + mpg123_strerror(decoder));
        }
    }
    if (samples.empty() || channels == 0)
        return fail("the music is not MP3 audio (no frame decodes)");
    const off_t announced = mpg123_length(decoder);
    const int64_t decodedFrames = static_cast<int64_t>(samples.size()) / channels;
    if (announced > 0 && decodedFrames < announced) {
        return fail("the music is truncated: it ends after " + std::to_string(decodedFrames) +
                    " of the " + std::to_string(announced) + " sample frames its header announces");
    }
    return true;
}

void resetStream() {
    state.streamFrames = 0;
    state.streamPlaying = false;
    state.requests = 0;
    state.playRequest.store(-1);
    state.servedRequest.store(0);
}

// Connects to a PulseAudio server and starts the stream at once, playing silence until the
// music starts; a stream the server refuses leaves the show silent on the steady clock.
bool startPulse(std::string& why) {
    if (!pulseOutputConnect(why)) return false;
    state.pulse = true;
    resetStream();
    std::string refused;
    if (!pulseOutputStart(kRate, fillStream, refused))
        std::fprintf(stderr, "%s; the show goes on without sound\n", refused.c_str());
    return true;
}

// The same on a PipeWire server's own protocol.
bool startPipewire(std::string& why) {
    if (!pipewireOutputConnect(why)) return false;
    state.pipewire = true;
    resetStream();
    std::string refused;
    state.pipewireLossTold = !pipewireOutputStart(kRate, fillStream, refused);
    if (state.pipewireLossTold)
        std::fprintf(stderr, "%s; the show goes on without sound\n", refused.c_str());
    return true;
}
}  // namespace

bool musicInit() {
    state.error[0] = '\0';
    const AskedOutput asked = askedOutput();
    std::string pulseWhy, pipewireWhy;
    if (asked.pulse && startPulse(pulseWhy)) return true;
    if (asked.pipewire && startPipewire(pipewireWhy)) return true;
    if (!asked.sdl) return cannotStart(asked.pulse ? pulseWhy : pipewireWhy);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(noSoundOutput());
    state.audioStarted = true;
    SDL_AudioSpec wanted = {}, obtained = {};
    wanted.freq = kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = fillAudio;
    state.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (state.device == 0) {
        fail(noSoundOutput());
        musicClose();
        return false;
    }
    state.deviceBufferFrames = obtained.samples;
    const char* driver = SDL_GetCurrentAudioDriver();
    for (const char* untimed : kUntimedDrivers)
        if (driver && std::strcmp(driver, untimed) == 0) state.untimedDriver = true;
    return true;
}

bool musicOpen(const uint8_t* bytes, size_t size) {
    state.error[0] = '\0';
    if (size == 0) return fail("the music is empty");
    mpg123_handle* decoder = mpg123_new(nullptr, nullptr);
    if (!decoder) return fail("the MP3 decoder cannot start");
    std::vector<int16_t> samples;
    long rate = 0;
    int channels = 0;
    const bool decoded = decode(decoder, bytes, size, samples, rate, channels) &&
                         convertToOutput(samples, rate, channels);
    mpg123_delete(decoder);
    if (!decoded) return false;
    if (state.device) SDL_LockAudioDevice(state.device);
    state.samples.swap(samples);
    state.frameCount = static_cast<int64_t>(state.samples.size()) / kChannels;
    state.nextFrame = 0;
    if (state.device) SDL_UnlockAudioDevice(state.device);
    return true;
}

namespace {
// Play from sample frame `frame` on: the clock starts there as at the show's start. A resume
// on the PulseAudio stream plays on what the server held; otherwise the output is handed that
// frame next (PipeWire's stream is flushed first; on the PulseAudio stream what it holds plays
// out before it, at most its 100 ms buffer).
void playFrom(int64_t frame, bool resume) {
    state.startFrame = frame;
    state.soughtWhilePaused = false;
    state.playing = true;
    state.paused = false;
    state.lastPosition = state.startFrame;
    state.playStart = Clock::now();
    if (state.device) SDL_LockAudioDevice(state.device);
    if (state.device) state.nextFrame = state.startFrame;
    state.sequence.store(0);
    state.handedFrames.store(0);
    state.handedAtNs.store(0);
    if (state.device) SDL_UnlockAudioDevice(state.device);
    // A server's reports are time-stamped; a device's count moves a buffer at a time.
    const double jitterSeconds =
        state.pulse || state.pipewire ? kReportJitterSeconds : double(state.deviceBufferFrames) / kRate;
    musicClockStart(state.clock, kRate, state.startFrame, nowNs(), jitterSeconds);
    if (state.pipewire) {
        pipewireOutputSetPaused(false);
        pipewireRestartAt(state.startFrame);
    }
    if (state.pulse) {
        pulseOutputSetCorked(false);
        if (!resume) requestMusicAt(state.startFrame);
    }
    if (state.device) SDL_PauseAudioDevice(state.device, 0);
}

int64_t msToFrames(int32_t ms) { return int64_t(ms) * kRate / 1000; }
}  // namespace

void musicPlay(int32_t startMs) { playFrom(msToFrames(startMs), false); }

// The clock holds at the frame it stands on when paused (lastPosition, which musicPositionMs
// returns while nothing plays); the server holds the stream, SDL stops calling for frames.
void musicSetPaused(bool paused) {
    if (paused == state.paused || (!state.playing && !state.paused)) return;
    if (paused) {
        musicPositionMs();
        state.playing = false;
        state.paused = true;
        if (state.pulse) pulseOutputSetCorked(true);
        if (state.pipewire) pipewireOutputSetPaused(true);
        if (state.device) SDL_PauseAudioDevice(state.device, 1);
        return;
    }
    // The clock starts afresh from the held frame, as at a start; the server's stream plays on
    // what it held (PipeWire's starts again from the held frame), unless a seek moved it.
    playFrom(state.lastPosition, !state.soughtWhilePaused);
}

void musicSeek(int32_t startMs) {
    if (state.paused) {
        state.lastPosition = msToFrames(startMs);
        state.soughtWhilePaused = true;
        return;
    }
    if (state.playing) playFrom(msToFrames(startMs), false);
}

int32_t musicPositionMs(int64_t aheadNs) {
    if (state.playing) state.lastPosition = std::max(state.lastPosition, playPositionFrames(aheadNs));
    return framesToMs(state.lastPosition);
}

// Stops the sound; the clock then stays where the music stopped.
void musicClose() {
    musicPositionMs();
    if (state.pulse) {
        pulseOutputClose();
        state.pulse = false;
    }
    if (state.pipewire) {
        pipewireOutputClose();
        state.pipewire = false;
    }
    if (state.device) {
        SDL_CloseAudioDevice(state.device);
        state.device = 0;
    }
    if (state.audioStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        state.audioStarted = false;
    }
    state.playing = false;
    state.paused = false;
    state.untimedDriver = false;
    state.samples.clear();
    state.samples.shrink_to_fit();
    state.frameCount = 0;
    state.nextFrame = 0;
    state.sequence.store(0);
    state.handedFrames.store(0);
    state.handedAtNs.store(0);
}

const char* musicError() { return state.error; }
