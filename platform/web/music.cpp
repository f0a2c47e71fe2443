// The music in a web page: the MP3 is decoded by Web Audio (decodeAudioData, which runs ahead
// of play and finishes later: musicReady reports it) and played from an AudioBuffer. The play
// position is the audio context's clock minus the output latency, smoothed between audio
// blocks with the page's clock; it keeps running after the last sample. A pause stops the
// source and holds the position; a resume or a seek starts a new source at its time.
#include "platform/music.h"

#include <emscripten.h>

#include <cstdio>

#include "platform/web/music_ready.h"

namespace {
char errorText[256] = "";
}  // namespace

EM_JS(int, audioInit, (), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    const music = Module.music = Module.music || {};
    if (!music.context) music.context = new Context();
    return 1;
});

// 0 while decoding, 1 decoded, -1 failed.
EM_JS(int, audioDecodeState, (), { return Module.music ? Module.music.state : -1; });

EM_JS(void, audioDecode, (const uint8_t* bytes, size_t size), {
    const music = Module.music;
    music.state = 0;
    const copy = HEAPU8.slice(bytes, bytes + size).buffer;
    const done = (buffer) => { music.buffer = buffer; music.state = 1; };
    const failed = (error) => { music.state = -1; music.error = String(error || "cannot decode"); };
    try {
        const promise = music.context.decodeAudioData(copy, done, failed);
        if (promise && promise.catch) promise.catch(failed);
    } catch (error) { failed(error); }
});

EM_JS(void, audioPlay, (int startMs), {
    const music = Module.music;
    if (!music || !music.buffer) return;
    if (music.context.state !== "running") music.context.resume();
    music.source = music.context.createBufferSource();
    music.source.buffer = music.buffer;
    music.source.connect(music.context.destination);
    music.start = music.context.currentTime;
    music.offset = startMs;
    music.source.start(music.start, startMs / 1000);
    music.last = startMs;
    music.paused = false;
});

// Paused, the source is stopped and the position held; resuming starts a new source there.
EM_JS(void, audioStopSource, (), {
    const music = Module.music;
    if (music && music.source) { try { music.source.stop(); } catch (error) {} music.source = null; }
});
EM_JS(void, audioHold, (int ms), {
    const music = Module.music;
    if (!music) return;
    music.paused = true;
    music.last = ms;
});
EM_JS(int, audioHeld, (), { return Module.music && Module.music.paused ? 1 : 0; });
EM_JS(int, audioStarted, (), {
    return Module.music && Module.music.start !== undefined && Module.music.source ? 1 : 0;
});

EM_JS(int, audioPositionMs, (double aheadMs), {
    const music = Module.music;
    if (!music || music.start === undefined) return 0;
    if (music.paused) return music.last;
    const context = music.context;
    let seconds = context.currentTime;
    if (context.getOutputTimestamp) {
        const stamp = context.getOutputTimestamp();
        if (stamp.contextTime !== undefined && stamp.performanceTime)
            seconds = stamp.contextTime + (performance.now() - stamp.performanceTime) / 1000;
    } else {
        seconds -= context.outputLatency || 0;
    }
    const ms = Math.max(music.last, Math.floor(music.offset + (seconds - music.start) * 1000 + aheadMs));
    music.last = ms;
    return ms;
});

EM_JS(void, audioClose, (), {
    const music = Module.music;
    if (!music) return;
    if (music.source) { try { music.source.stop(); } catch (error) {} music.source = null; }
    if (music.context && music.context.state !== "closed") music.context.suspend();
});

EM_JS(void, audioErrorText, (char* out, int size), {
    stringToUTF8((Module.music && Module.music.error) || "", out, size);
});

bool musicInit() {
    if (audioInit()) return true;
    std::snprintf(errorText, sizeof errorText, "this browser has no Web Audio");
    return false;
}

bool musicOpen(const uint8_t* bytes, size_t size) {
    audioDecode(bytes, size);
    return true;
}

MusicReady musicReady() {
    const int decode = audioDecodeState();
    if (decode == 0) return MusicReady::Decoding;
    if (decode > 0) return MusicReady::Decoded;
    audioErrorText(errorText, sizeof errorText);
    return MusicReady::Failed;
}

void musicPlay(int32_t startMs) { audioPlay(startMs); }
int32_t musicPositionMs(int64_t aheadNs) { return audioPositionMs(double(aheadNs) / 1e6); }

void musicSetPaused(bool paused) {
    if (paused == bool(audioHeld())) return;
    if (paused) {
        if (!audioStarted()) return;
        const int32_t held = musicPositionMs();
        audioStopSource();
        audioHold(held);
    } else {
        audioPlay(musicPositionMs());
    }
}

void musicSeek(int32_t startMs) {
    if (audioHeld()) {
        audioHold(startMs);
    } else if (audioStarted()) {
        audioStopSource();
        audioPlay(startMs);
    }
}
void musicClose() { audioClose(); }
const char* musicError() { return errorText; }
