// Closing: the end letters F, I and N swing side to side, recede, spread apart and fade out,
// drawn additively into the capture area and smeared by the 9-layer zoom blur. Reads the end
// textures; brackets itself with beginCapture/endCapture, which restore the GL state.
#include "scenes/closing.h"

#include <GL/gl.h>

#include <cmath>

#include "render/capture.h"
#include "render/show_state.h"

namespace {
struct EndLetter {
    const uint32_t* texture;
    float step;             // x translation from the previous letter's frame (accumulates)
    float spreadX, spreadY;  // direction in which the letter drifts away with the spread
};
const EndLetter kEndLetters[] = {
    {&endFTexture, -200, -1, 0},
    {&endITexture, 200, 0, 1},
    {&endNTexture, 200, 1, 0},
};
constexpr float kLetterWidth = 180, kLetterHeight = 250;
constexpr float kSwingRate = 0.0025f;        // radians per ms of the side-to-side swing
constexpr float kSpreadRate = 0.033333335f;  // units per ms
constexpr float kFadeRate = 0.00016666666f;  // alpha per ms: gone at 6000 ms

void drawLetterQuad() {
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex3f(0, 0, 0);
    glTexCoord2f(0, 0);
    glVertex3f(0, kLetterHeight, 0);
    glTexCoord2f(1, 0);
    glVertex3f(kLetterWidth, kLetterHeight, 0);
    glTexCoord2f(1, 1);
    glVertex3f(kLetterWidth, 0, 0);
    glEnd();
}

// Alpha below zero after 6000 ms is passed on as it is: the colour path clamps it.
void drawEndLetters(float spread, float alpha) {
    for (const EndLetter& letter : kEndLetters) {
        glTranslatef(letter.step, 0, 0);
        glPushMatrix();
        glTranslatef(letter.spreadX * spread - kLetterWidth / 2,
                     letter.spreadY * spread - kLetterHeight / 2, 0);
        glColor4f(1, 1, 1, alpha);
        glBindTexture(GL_TEXTURE_2D, *letter.texture);
        drawLetterQuad();
        glPopMatrix();
    }
}
}  // namespace

void closingScene(int32_t localTime) {
    float l = float(localTime);
    beginCapture(90);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glTranslatef(float(200 * std::sin(double(l * kSwingRate))), 0, -300 - l * 0.1f);
    glPushMatrix();
    drawEndLetters(l * kSpreadRate, 1 - l * kFadeRate);
    glPopMatrix();
    endCapture(0, kBlurModeG, 90);
}
