// Catch-up for a show started part-way or moved: the show's state reset, then stepped frame by
// frame on the fixed clock, nothing drawn. Reads and writes the scenes' stepped state only.
#include "shell/catch_up.h"

#include "render/random.h"
#include "scenes/credits.h"
#include "scenes/office.h"
#include "scenes/opening.h"
#include "scenes/pulse.h"
#include "scenes/room.h"
#include "scenes/tunnel.h"
#include "shell/fixed_clock.h"
#include "shell/startup.h"
#include "shell/timeline.h"

std::vector<int32_t> catchUpTimes(int32_t at, int fps) {
    std::vector<int32_t> times = fixedClockTimesAt(at, fps);
    times.pop_back();  // `at` itself is the first frame shown
    return times;
}

// The generator starts at 1 and the particle field takes its first numbers, as at start-up.
void resetShowState() {
    setShowRandomState(1);
    initShowParticles();
    resetOpening();
    resetCredits();
    resetOffice();
    resetPulse();
    resetTunnel();
    resetRoom();
}

void catchUpTo(int32_t at, int fps) {
    resetShowState();
    for (int32_t t : catchUpTimes(at, fps)) stepFrame(t);
}
