// The effects of the master stage: a stereo reverb (eight damped combs and four all-passes per side),
// a ping-pong delay with a darkening feedback path, and a look-ahead peak limiter.
#include <algorithm>
#include <cmath>
#include <deque>

#include "tools/makedata/synth.h"

namespace {
// Comb delay lengths in frames; reverbSide adds its spread to each, so every line on the right
// side is 23 frames longer than its left twin and the two tails drift apart.
const int kCombFrames[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
const int kAllPassFrames[] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
constexpr float kRoomFeedback = 0.86f;
constexpr float kRoomDamping = 0.3f;
constexpr float kReverbInput = 0.055f;
constexpr float kReverbHighPassHz = 220.0f;
constexpr float kPreDelaySeconds = 0.022f;
constexpr float kDelayLowPassHz = 3200.0f;
constexpr float kLookAheadSeconds = 0.003f;
constexpr float kReleaseSeconds = 0.12f;

// One comb: a circular delay line, its read/write position, and the state of the one-pole low-pass
// inside its feedback loop.
struct Comb {
    std::vector<float> line;
    size_t at = 0;
    float store = 0.0f;
};
struct AllPass {
    std::vector<float> line;
    size_t at = 0;
};

// Reads the oldest sample and folds it into the low-pass state (0.7 of the new sample plus 0.3 of
// the old state). It then writes the input plus 0.86 of that state back, so each trip round the
// line loses level and treble. The raw delayed sample is returned, not the filtered one.
float runComb(Comb& comb, float input) {
    float out = comb.line[comb.at];
    comb.store = out * (1.0f - kRoomDamping) + comb.store * kRoomDamping;
    comb.line[comb.at] = input + comb.store * kRoomFeedback;
    if (++comb.at == comb.line.size()) comb.at = 0;
    return out;
}

// Feedback 0.5 into the line, output delayed minus input. Worked: an impulse of 1 into an empty
// line returns -1 at once, then 1 after one line length, then 0.5, then 0.25.
float runAllPass(AllPass& pass, float input) {
    float delayed = pass.line[pass.at];
    pass.line[pass.at] = input + delayed * 0.5f;
    if (++pass.at == pass.line.size()) pass.at = 0;
    return delayed - input;
}

// Each call builds fresh lines, so the two sides share no state. The eight combs run in parallel
// on the same input and are summed, then the sum goes through the four all-passes in series. The
// result is added into out, which needs at least input.size() frames. Whatever is still in the
// lines after the last input frame is dropped.
void reverbSide(const std::vector<float>& input, int spread, std::vector<float>& out) {
    Comb combs[sizeof(kCombFrames) / sizeof(kCombFrames[0])];
    AllPass passes[sizeof(kAllPassFrames) / sizeof(kAllPassFrames[0])];
    for (size_t k = 0; k < sizeof(combs) / sizeof(combs[0]); ++k)
        combs[k].line.assign(size_t(kCombFrames[k] + spread), 0.0f);
    for (size_t k = 0; k < sizeof(passes) / sizeof(passes[0]); ++k)
        passes[k].line.assign(size_t(kAllPassFrames[k] + spread), 0.0f);
    for (size_t i = 0; i < input.size(); ++i) {
        float wet = 0.0f;
        for (Comb& comb : combs) wet += runComb(comb, input[i]);
        for (AllPass& pass : passes) wet = runAllPass(pass, wet);
        out[i] += wet;
    }
}
}  // namespace

void addReverb(const std::vector<float>& send, std::vector<float>& left, std::vector<float>& right) {
    // High-passed and pre-delayed input, so the tail stays clear of the kick and bass.
    std::vector<float> input(send.size(), 0.0f);
    size_t preDelay = size_t(secondsToFrames(kPreDelaySeconds));
    Svf highPass;
    float g = svfCoefficient(kReverbHighPassHz);
    // Shifts the send later by preDelay frames. The last preDelay frames of send fall off the end,
    // and a send shorter than the pre-delay leaves the input silent.
    for (size_t i = 0; i + preDelay < send.size(); ++i)
        input[i + preDelay] = runSvf(highPass, send[i], g, 1.4f).high * kReverbInput;
    // Both sides hear the same mono input; only their line lengths differ.
    reverbSide(input, 0, left);
    reverbSide(input, kStereoSpread, right);
}

// Both lines have the same length, so one index serves both. Worked, ignoring the low-pass: with
// feedback 0.5, a click enters the left line and comes out left after delayFrames at 1, right
// after twice that at 0.5, left again at 0.25. Only the taps are added to left and right; the dry
// send is not.
void addPingPongDelay(const std::vector<float>& send, int delayFrames, float feedback, std::vector<float>& left,
                      std::vector<float>& right) {
    std::vector<float> lineLeft(size_t(delayFrames), 0.0f), lineRight(size_t(delayFrames), 0.0f);
    Svf darkLeft, darkRight;
    float g = svfCoefficient(kDelayLowPassHz);
    size_t at = 0;
    for (size_t i = 0; i < send.size(); ++i) {
        float tapLeft = lineLeft[at], tapRight = lineRight[at];
        // The cross feed makes the ping-pong. The left line takes new input plus the darkened
        // right tap, and the right line takes only the darkened left tap.
        lineLeft[at] = send[i] + runSvf(darkRight, tapRight, g, 1.4f).low * feedback;
        lineRight[at] = runSvf(darkLeft, tapLeft, g, 1.4f).low * feedback;
        left[i] += tapLeft;
        right[i] += tapRight;
        if (++at == size_t(delayFrames)) at = 0;
    }
}

// The gain each frame needs, its minimum over the look-ahead window, a smooth release, then a box
// average over the same window: every average only includes minima that already cover its frame,
// so no frame exceeds the ceiling, and the gain never steps.
void limitPeaks(std::vector<float>& left, std::vector<float>& right, float ceiling) {
    // right is read at every index of left, so both need the same length.
    size_t count = left.size();
    size_t window = size_t(secondsToFrames(kLookAheadSeconds));
    std::vector<float> gain(count);
    for (size_t i = 0; i < count; ++i) {
        float peak = std::max(std::fabs(left[i]), std::fabs(right[i]));
        // Worked: ceiling 0.9 and a peak of 1.2 give a gain of 0.75.
        gain[i] = peak > ceiling ? ceiling / peak : 1.0f;
    }
    std::vector<float> ahead(count);
    std::deque<size_t> lowest;
    // A sliding minimum, walking backwards with a deque whose gains rise from back to front. After
    // it, ahead[i] is the least gain in frames i to i + window - 1. The window moves one frame per
    // step, so at most one index leaves at the front.
    for (size_t i = count; i-- > 0;) {
        while (!lowest.empty() && gain[lowest.back()] >= gain[i]) lowest.pop_back();
        lowest.push_back(i);
        if (lowest.front() >= i + window) lowest.pop_front();
        ahead[i] = gain[lowest.front()];
    }
    // Per frame, the distance of the gain below 1 is multiplied by release, so after
    // kReleaseSeconds about 37% of a reduction is left.
    float release = std::exp(-1.0f / (kReleaseSeconds * kSampleRate));
    float held = 1.0f;
    for (size_t i = 0; i < count; ++i) {
        // The min lets a drop take effect at once, while recovery follows the exponential curve.
        held = std::min(ahead[i], 1.0f - (1.0f - held) * release);
        ahead[i] = held;
    }
    double sum = 0.0;
    for (size_t i = 0; i < count; ++i) {
        sum += ahead[i];
        if (i >= window) sum -= ahead[i - window];
        // During the first window - 1 frames it divides by the frames summed so far; at frame 0
        // the gain is ahead[0] alone.
        float smooth = float(sum / double(std::min(i + 1, window)));
        left[i] *= smooth;
        right[i] *= smooth;
    }
}
