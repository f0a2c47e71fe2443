// The show's timeline: nine windows of music time, each with its scene, the scene's local time
// and the transitions drawn around it (fades, inversions, field-of-view ramp, zoom blur). A
// frame is its window's scene stepped, then drawn; the drawing changes no stepped state.
// Each fade's alpha is float((t - start) * 1/length); GL clamps it to 0..1.
#include "shell/timeline.h"

#include <GL/gl.h>

#include "render/capture.h"
#include "render/scenedata.h"
#include "scenes/city.h"
#include "scenes/closing.h"
#include "scenes/credits.h"
#include "scenes/office.h"
#include "scenes/opening.h"
#include "scenes/pulse.h"
#include "scenes/room.h"
#include "scenes/tunnel.h"
#include "render/overlays.h"
#include "render/show_state.h"

int32_t creditsTime = 0;

namespace {
// A window of music time and its scene's local time: (t - origin) % modulus + offset, with the
// truncating remainder the show was tuned with (the last millisecond of some windows wraps to
// the scene's start: 32046 -> 0, 64002 -> 10659, 87996 -> 0, 130624 -> 0). Modulus 0: t itself.
struct TimelineWindow {
    int32_t first, last;  // inclusive music times
    int32_t origin, modulus, offset;
};

const TimelineWindow kWindows[] = {
    {0, 21386, 0, 1333, 0},                // opening (local time: the beat phase)
    {21387, 32046, 21387, 10659, 0},       // city, first visit
    {32047, 53358, 32046, 21332, 0},       // credits
    {53359, 64002, 53359, 10643, 10659},   // city, second visit
    {64003, 87996, 64002, 23994, 0},       // office
    {87997, 109311, 0, 0, 0},              // pulse (raw music time)
    {109312, 130624, 109312, 21312, 0},    // tunnel
    {130625, 151940, 130624, 21317, 0},    // room
    {151941, 160704, 151941, 8764, 0},     // closing
};
static_assert(sizeof(kWindows) / sizeof(kWindows[0]) == 9, "nine windows");

// Fade ramp factors: the reciprocals of the ramp lengths as floats.
constexpr float kCityFadeOut = 0.00095602294f;    // 1/1046
constexpr float kCreditsFadeIn = 0.0033333334f;   // 1/300
constexpr float kCreditsFadeOut = 0.0027855153f;  // 1/359
constexpr float kCityWhiteIn = 0.0029325513f;     // 1/341
constexpr float kCityFovRamp = 0.0004995005f;     // 1/2002
constexpr float kTunnelWhite = 0.00018751172f;    // 1/5333
constexpr float kRoomFadeOut = 0.00034002040f;    // 1/2941

float ramp(int32_t elapsed, float factor) { return float(double(elapsed) * double(factor)); }

// A plain-colour fade: lighting is switched off around it so the quad keeps its colour.
void unlitFade(float red, float green, float blue, float alpha) {
    glDisable(GL_LIGHTING);
    fadeScreen(red, green, blue, alpha, 90);
    glEnable(GL_LIGHTING);
}

void openingWindow(int32_t t) {
    beginCapture(90);
    drawOpening(timelineLocalTime(0, t), t);
    endCapture(0, kBlurModeH, 90);
}

void firstCityWindow(int32_t t) {
    setupLights('v');
    setPerspectiveNear(90);
    cityScene(uint32_t(timelineLocalTime(1, t)));
    if (t >= 30000) {
        glDisable(GL_LIGHTING);
        fadeScreen(0, 0, 0, ramp(t - 31000, kCityFadeOut), 90);
    }
}

void creditsWindow(int32_t t) {
    drawCredits();
    if (t >= 32046 && t <= 32346) fadeScreen(0, 0, 0, 1 - ramp(t - 32046, kCreditsFadeIn), 90);
    if (t >= 53000) fadeScreen(1, 1, 1, ramp(t - 53000, kCreditsFadeOut), 90);
}

// The white quad goes down before the scene and leaves depth 0 behind it, so the city only
// shows through once the ramp has ended.
void secondCityWindow(int32_t t) {
    setupLights('v');
    glDisable(GL_LIGHTING);
    if (t <= 53700) fadeScreen(1, 1, 1, ramp(t - 53359, kCityWhiteIn), 90);
    glEnable(GL_LIGHTING);
    if (t >= 62000) setPerspective(30 + 60 * (1 - ramp(t - 62000, kCityFovRamp)));
    cityScene(uint32_t(timelineLocalTime(3, t)));
}

void tunnelWindow(int32_t t) {
    setupLights('b');
    int32_t local = timelineLocalTime(6, t);
    drawTunnel();
    if ((t - 109312) % 2666 < 166) {
        glDisable(GL_LIGHTING);
        invertScreen(90);
        glEnable(GL_LIGHTING);
    }
    if (local >= 15999 && local <= 21312) unlitFade(1, 1, 1, ramp(local - 15999, kTunnelWhite));
}

void roomWindow(int32_t t) {
    setupLights('o');
    drawRoom();
    if (t >= 149000) unlitFade(0, 0, 0, ramp(t - 149000, kRoomFadeOut));
}

void beginFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    setPerspective(90);
    creditsTime = timelineLocalTime(2, musicTime);
    glDisable(GL_LIGHT0);
    glDisable(GL_LIGHT1);
    glDisable(GL_LIGHT2);
    glDisable(GL_LIGHTING);
}
}  // namespace

const char* const kTimelineWindowNames[9] = {"opening", "city 1", "credits", "city 2", "office",
                                             "pulse",   "tunnel", "room",    "closing"};

int timelineWindow(int32_t t) {
    for (int i = 0; i < 9; ++i)
        if (t <= kWindows[i].last) return i;
    return -1;
}

int32_t timelineWindowStart(int window) { return kWindows[window].first; }

int32_t timelineLocalTime(int window, int32_t t) {
    const TimelineWindow& w = kWindows[window];
    return w.modulus == 0 ? t : (t - w.origin) % w.modulus + w.offset;
}

// The windows whose scenes keep state between frames; the cities and the closing only draw.
void stepFrame(int32_t t) {
    const int window = timelineWindow(t);
    const int32_t local = window >= 0 ? timelineLocalTime(window, t) : 0;
    switch (window) {
        case 0: stepOpening(local); break;
        case 2: stepCredits(local, t); break;
        case 4: stepOffice(local); break;
        case kPulseWindow: stepPulse(); break;
        case 6: stepTunnel(uint32_t(local)); break;
        case 7: stepRoom(uint32_t(local)); break;
        default: break;
    }
}

int32_t drawFrame(int32_t t) {
    musicTime = t;
    beginFrame();
    switch (timelineWindow(t)) {
        case 0: openingWindow(t); break;
        case 1: firstCityWindow(t); break;
        case 2: creditsWindow(t); break;
        case 3: secondCityWindow(t); break;
        case 4: drawOffice(timelineLocalTime(4, t)); break;
        case kPulseWindow: drawPulse(t); break;
        case 6: tunnelWindow(t); break;
        case 7: roomWindow(t); break;
        case 8: closingScene(timelineLocalTime(8, t)); break;
        default: return 0;
    }
    return 1;
}

int32_t renderFrame() {
    stepFrame(musicTime);
    return drawFrame(musicTime);
}
