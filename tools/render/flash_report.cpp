// The flash report: flash-rule results gathered per second of music time and per scene, and
// printed as a table. Flashes are printed as halves: a lone transition is half a flash.
#include "tools/render/flash_report.h"

#include <algorithm>
#include <map>
#include <vector>

#include "shell/timeline.h"
#include "tools/common/flash_rule.h"

namespace {
// `scene` stays -1 until the first frame of the second sets it, so a second that spans two scenes
// is labelled with the scene it starts in. The worst fields are the largest window count any frame
// of the second reports.
struct SecondCounts {
    int scene = -1;
    int general = 0, red = 0;              // transitions made in the second
    int worstGeneral = 0, worstRed = 0;    // worst window ending in the second
};

// A `transitions` value of -1 marks a scene with no frames yet. The first frame is then always
// recorded, even with 0 transitions, and the print loop skips any scene still at -1.
struct SceneWorst {
    int transitions = -1;
    int32_t at = 0;
};

// Shared state for flashReportStart, flashReportAdd and flashReportPrint, which must be called in
// that order. `first` and `last` are not reset by the start call; the frame counter makes the
// first added frame set `first`.
struct {
    std::map<int32_t, SecondCounts> seconds;
    SceneWorst scenes[9], redScenes[9];
    int32_t first = 0, last = 0;
    int frames = 0;
} report;

// Two transitions make one flash, so 3 transitions print as 1.5.
double flashes(int transitions) { return transitions / 2.0; }

// The strict comparison keeps the earliest time when windows tie.
void noteWorst(SceneWorst& worst, int transitions, int32_t at) {
    if (transitions > worst.transitions) worst = {transitions, at};
}

// The limit is compared in transitions, not in halved flashes.
const char* verdict(int transitions) {
    return transitions > kFlashLimitTransitions ? "  over the limit" : "";
}
}  // namespace

void flashReportStart(int width, int height) {
    startFlashAnalysis(width, height);
    report.seconds.clear();
    for (int i = 0; i < 9; ++i) report.scenes[i] = report.redScenes[i] = SceneWorst{};
    report.frames = 0;
}

// Must follow flashReportStart. Each call adds one frame, in music-time order, to both the
// per-second table and its scene's worst windows.
void flashReportAdd(const uint8_t* rgb, int32_t musicTime) {
    FlashFrame frame = analyseFlashFrame(rgb, musicTime);
    if (report.frames++ == 0) report.first = musicTime;
    report.last = musicTime;
    // The key is the whole second, e.g. 2499 ms goes to second 2. If the entry is new, the map
    // creates it with scene -1.
    SecondCounts& second = report.seconds[musicTime / 1000];
    int scene = timelineWindow(musicTime);
    if (second.scene < 0) second.scene = scene;
    second.general += frame.general;
    second.red += frame.red;
    second.worstGeneral = std::max(second.worstGeneral, frame.windowGeneral);
    second.worstRed = std::max(second.worstRed, frame.windowRed);
    // Frames past the end (window -1) still count in the per-second table, labelled "end", but
    // they have no scene to record a worst window for.
    if (scene < 0) return;
    noteWorst(report.scenes[scene], frame.windowGeneral, musicTime);
    noteWorst(report.redScenes[scene], frame.windowRed, musicTime);
}

bool flashReportPrint(FILE* out, int fps, int width, int height) {
    std::fprintf(out,
                 "flash report: %d frames at %d fps, %dx%d, music time %d..%d ms; at most 3 flashes\n"
                 "in any one-second window (general and red-flash rule)\n"
                 "second  scene     flashes  worst window   red  worst red window\n",
                 report.frames, fps, width, height, report.first, report.last);
    // `worst` takes the larger of the general and red counts, so one pass or fail covers both
    // rules. With no frames it stays 0 and the report passes.
    int worst = 0;
    for (const auto& [second, counts] : report.seconds) {
        int window = std::max(counts.worstGeneral, counts.worstRed);
        worst = std::max(worst, window);
        std::fprintf(out, "%6d  %-8s  %7.1f  %12.1f  %4.1f  %16.1f%s\n", second,
                     counts.scene >= 0 ? kTimelineWindowNames[counts.scene] : "end",
                     flashes(counts.general), flashes(counts.worstGeneral), flashes(counts.red),
                     flashes(counts.worstRed), verdict(window));
    }
    std::fprintf(out, "worst window per scene:\n");
    for (int scene = 0; scene < 9; ++scene) {
        const SceneWorst& general = report.scenes[scene];
        const SceneWorst& red = report.redScenes[scene];
        // Scenes that never received a frame are left out.
        if (general.transitions < 0) continue;
        std::fprintf(out, "  %-8s  %.1f flashes (window ending at %d ms), red %.1f%s\n",
                     kTimelineWindowNames[scene], flashes(general.transitions), general.at,
                     flashes(red.transitions),
                     verdict(std::max(general.transitions, red.transitions)));
    }
    bool passes = worst <= kFlashLimitTransitions;
    std::fprintf(out, "%s: the worst one-second window holds %.1f flashes\n",
                 passes ? "passes" : "FAILS", flashes(worst));
    return passes;
}
