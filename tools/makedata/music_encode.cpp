// MP3 encoding of the finished track: triangular dither to 16 bits from a fixed seed, LAME at
// 192 kbit/s into memory, and the encoder's info tag copied over the first frame so gapless
// decoders drop the encoder delay and padding (the first sample decodes at time 0).
#include <lame/lame.h>

#include <cmath>

#include "tools/makedata/music.h"

namespace {
constexpr int kBitrate = 192;
constexpr int kQuality = 3;  // 0 best .. 9 fastest; 3 is close to the best at a third of its time
constexpr int kChunkFrames = 8192;
constexpr uint32_t kDitherSeed = 0x5EED1234u;

// Digital silence stays silent; everything else gets TPDF dither of one step either way.
std::vector<int16_t> ditherTo16Bits(const std::vector<float>& left, const std::vector<float>& right) {
    std::vector<int16_t> pcm(left.size() * 2);
    Noise noise{kDitherSeed};
    const std::vector<float>* sides[2] = {&left, &right};
    for (size_t i = 0; i < left.size(); ++i) {
        for (int side = 0; side < 2; ++side) {
            float sample = (*sides[side])[i];
            float dither = (nextNoise(noise) + nextNoise(noise)) * 0.5f;
            float scaled = sample == 0.0f ? 0.0f : sample * 32767.0f + dither;
            pcm[i * 2 + side] = int16_t(std::lround(std::fmax(-32768.0f, std::fmin(32767.0f, scaled))));
        }
    }
    return pcm;
}

bool encodeFrames(lame_t lame, const std::vector<int16_t>& pcm, std::vector<uint8_t>& mp3, std::string& error) {
    int frames = int(pcm.size() / 2);
    std::vector<uint8_t> chunk(size_t(kChunkFrames * 5 / 4 + 7200));
    for (int at = 0; at < frames; at += kChunkFrames) {
        int count = std::min(kChunkFrames, frames - at);
        int written = lame_encode_buffer_interleaved(lame, const_cast<short*>(&pcm[size_t(at) * 2]), count,
                                                     chunk.data(), int(chunk.size()));
        if (written < 0) {
            error = "the MP3 encoder failed (code " + std::to_string(written) + ")";
            return false;
        }
        mp3.insert(mp3.end(), chunk.begin(), chunk.begin() + written);
    }
    int written = lame_encode_flush(lame, chunk.data(), int(chunk.size()));
    if (written < 0) {
        error = "the MP3 encoder failed to flush (code " + std::to_string(written) + ")";
        return false;
    }
    mp3.insert(mp3.end(), chunk.begin(), chunk.begin() + written);
    return true;
}

// The encoder wrote an empty frame first; the tag frame (delay, padding, length) replaces it.
bool writeInfoTag(lame_t lame, std::vector<uint8_t>& mp3, std::string& error) {
    std::vector<uint8_t> tag(4096);
    size_t size = lame_get_lametag_frame(lame, tag.data(), tag.size());
    if (size == 0 || size > tag.size() || size > mp3.size()) {
        error = "the MP3 encoder gave no info tag";
        return false;
    }
    std::copy(tag.begin(), tag.begin() + long(size), mp3.begin());
    return true;
}
}  // namespace

bool encodeMp3(const std::vector<float>& left, const std::vector<float>& right, std::vector<uint8_t>& mp3,
               std::string& error) {
    std::vector<int16_t> pcm = ditherTo16Bits(left, right);
    lame_t lame = lame_init();
    if (!lame) {
        error = "cannot start the MP3 encoder";
        return false;
    }
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_num_channels(lame, 2);
    lame_set_mode(lame, JOINT_STEREO);
    lame_set_brate(lame, kBitrate);
    lame_set_quality(lame, kQuality);
    lame_set_bWriteVbrTag(lame, 1);
    lame_set_write_id3tag_automatic(lame, 0);
    bool ok = lame_init_params(lame) >= 0;
    if (!ok) error = "the MP3 encoder rejected its settings";
    mp3.clear();
    ok = ok && encodeFrames(lame, pcm, mp3, error) && writeInfoTag(lame, mp3, error);
    lame_close(lame);
    return ok;
}
