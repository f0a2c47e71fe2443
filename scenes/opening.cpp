// Opening: the five title words flash on the beat (phases 165..665 of every 1333 ms) with a
// random shake that settles by phase 500, drawn additively in overlay space into the capture
// area the timeline opened. Steps the shake: two draws from the show's random sequence per
// frame while it lasts. Reads titleTextures; leaves a (0, 144, 0) translation on the
// modelview entry pushed by beginCapture.
#include "scenes/opening.h"

#include <GL/gl.h>

#include "render/random.h"
#include "render/overlays.h"
#include "render/show_state.h"

namespace {
struct TitleWord {
    int32_t start;  // first music time (ms) that shows this word
    int slot;       // index into titleTextures
};
// The word changes after 4, 6, 8, 12 and 16 beats. From kTitleEnd on no word is bound; the
// phases left in the window (4..58) draw nothing anyway.
const TitleWord kTitleWords[] = {{0, 0}, {5333, 1}, {7999, 2}, {10666, 3}, {15999, 4}};
constexpr int32_t kTitleEnd = 21332;

constexpr int32_t kFlashFirstPhase = kOpeningFirstFlashMs;
constexpr int32_t kFlashLastPhase = 665;
constexpr int32_t kSettlePhase = 500;  // the shake has shrunk to nothing here
constexpr int32_t kShakeAmplitude = 70;  // exclusive bound of the random term
constexpr float kWordLift = 144;

struct Shake {
    int32_t x, y;
};
Shake shake = {0, 0};  // the offset the last stepped frame drew

bool flashes(int32_t phase) { return phase >= kFlashFirstPhase && phase <= kFlashLastPhase; }

void bindTitleWord(int32_t t) {
    if (t >= kTitleEnd) return;
    int slot = kTitleWords[0].slot;
    for (const TitleWord& word : kTitleWords)
        if (t >= word.start) slot = word.slot;
    glBindTexture(GL_TEXTURE_2D, titleTextures[slot]);
}

// One shake offset: a fresh random term scaled down linearly to zero at the settle phase.
int32_t shakeOffset(int32_t phase) {
    float term = float(showRandom() % kShakeAmplitude);
    return int32_t(term * float(kSettlePhase - phase) / float(kSettlePhase));
}

void drawShakenWord() {
    const int32_t jx = shake.x, jy = shake.y;
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex2f(40 + jx, 60 + jy);
    glTexCoord2f(0, 0);
    glVertex2f(40 + jx, 250.02f + jy);
    glTexCoord2f(1, 0);
    glVertex2f(760 + jx, 250.02f + jy);
    glTexCoord2f(1, 1);
    glVertex2f(760 + jx, 60 + jy);
    glEnd();
}
}  // namespace

void resetOpening() { shake = {0, 0}; }

void stepOpening(int32_t phase) {
    shake = {0, 0};
    if (!flashes(phase) || phase >= kSettlePhase) return;
    shake.x = shakeOffset(phase);  // x draws first, then y
    shake.y = shakeOffset(phase);
}

void drawOpening(int32_t phase, int32_t t) {
    setOrtho2D();
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glColor4f(1, 1, 1, 1);
    bindTitleWord(t);
    glTranslatef(0, kWordLift, 0);
    glPushMatrix();
    if (flashes(phase)) drawShakenWord();
    glPopMatrix();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}
