// The music clock: a smooth estimate of the sample being heard, as a function of the steady
// clock, filtered from observations of the output (what the sound server reports, or the
// audio callbacks). It never goes backwards, follows the sound within a few frames when it
// stalls or skips, and runs on at the nominal rate when the observations stop (the output is
// gone).
#pragma once
#include <cstdint>

struct MusicClock {
    double rateFramesPerNs = 0;  // the nominal rate: sample frames per steady nanosecond
    double jitterFrames = 0;     // how far observations of steady play wander
    bool started = false;        // the sound has been heard to move
    int64_t startFrame = 0;      // where play began
    int64_t baseNs = 0;          // the estimate is baseFrames + (t - baseNs) * slope
    double baseFrames = 0;
    double slope = 0;
    int64_t lastObservedNs = 0;
};

// Observations of an output that plays steadily wander by up to jitterSeconds (a server's
// time-stamped reports by a few ms, an audio callback's count by its buffer): errors within
// that are steered away slowly, larger ones are the sound's own and are taken up at once.
void musicClockStart(MusicClock& clock, int rate, int64_t startFrame, int64_t nowNs,
                     double jitterSeconds);
// One observation: at steady time nowNs the output plays sample frame `heardFrame`.
void musicClockObserve(MusicClock& clock, int64_t nowNs, double heardFrame);
// The frame heard at steady time atNs (may lie ahead of the last observation).
double musicClockFrame(const MusicClock& clock, int64_t atNs);
// The frame to show aheadNs after nowNs: the estimate at nowNs, then the nominal rate while the
// clock runs (nothing while it holds). The slope is left out of the look-ahead: a slope that
// changes from one frame to the next would move the frame shown by the look-ahead times the
// change, a step back or a held frame where the clock takes up a lag.
double musicClockFrameAhead(const MusicClock& clock, int64_t nowNs, int64_t aheadNs);

// A sound graph's time report on a stream (PipeWire's): at steady time nowNs the graph has
// taken takenFrames of the handedFrames the stream was given, and the next one it takes is
// heard delayTicks later, a tick lasting rateNum/rateDenom seconds (the graph's rate, not the
// stream's).
struct GraphTiming {
    int64_t nowNs = 0;
    int64_t takenFrames = 0;
    int64_t handedFrames = 0;
    int64_t delayTicks = 0;
    int32_t rateNum = 0;
    int32_t rateDenom = 0;
};
// The stream frame (at `rate` frames a second) heard at steady time atNs by that report: the
// graph's delay converted from its rate to the stream's, the time since the report at `rate`,
// but never past the frames handed over (a report not followed by more runs dry there).
double graphHeardFrame(const GraphTiming& timing, int rate, int64_t atNs);
// The music frame heard once a stream that plays silence until the music, started at music
// frame startFrame, reached it at stream frame musicStreamFrame, has been heard up to stream
// frame streamHeard: startFrame until then.
double streamMusicFrame(double streamHeard, int64_t musicStreamFrame, int64_t startFrame);
// The same, heard at atNs by a sound graph's report.
double graphMusicFrame(const GraphTiming& timing, int rate, int64_t atNs, int64_t musicStreamFrame,
                       int64_t startFrame);
