// Measures the lattice's per-fragment amounts: one point per generator value, 512 to a row, in
// bands of the frame: once, nudged down, nudged up, twice, and finally the doubled fragment,
// which must match the band drawn twice in every byte.
#include "render/lattice_blend.h"

#include <GL/gl.h>

#include <cstring>
#include <vector>

#include "render/frame.h"
#include "render/overlays.h"

LatticeBlend latticeBlend;

namespace {
constexpr int kRowLength = 512;
constexpr int kBandRows = kLatticeValues / kRowLength;
// Interpolating a constant colour over a steep face moves it by a few float steps; a value
// that keeps its amount over about 170 steps either way is not moved across a boundary.
constexpr double kNudge = 2e-5;

enum Band { kOnce, kNudgedDown, kNudgedUp, kTwice, kDoubled, kBands };

// Every value as a grey of the lattice's alpha, scaled by 1 + nudge.
std::vector<float> valueColours(double nudge) {
    std::vector<float> colours(4 * kLatticeValues);
    for (int n = 0; n < kLatticeValues; ++n) {
        float value = float(double(float(n) * kLatticeValueScale) * (1 + nudge));
        float* colour = &colours[4 * n];
        colour[0] = colour[1] = colour[2] = value;
        colour[3] = kLatticeAlpha;
    }
    return colours;
}

std::vector<float> doubledColours(const LatticeBlend& blend) {
    std::vector<float> colours(4 * kLatticeValues);
    for (int n = 0; n < kLatticeValues; ++n) {
        float* colour = &colours[4 * n];
        colour[0] = colour[1] = colour[2] = blend.doubled[n];
        colour[3] = blend.doubledAlpha;
    }
    return colours;
}

// One point per value, each at the centre of its own pixel of the band.
void drawBand(int band, const std::vector<float>& colours) {
    std::vector<float> positions(2 * kLatticeValues);
    for (int n = 0; n < kLatticeValues; ++n) {
        positions[2 * n] = float(n % kRowLength) + 0.5f;
        positions[2 * n + 1] = float(band * kBandRows + n / kRowLength) + 0.5f;
    }
    glVertexPointer(2, GL_FLOAT, 0, positions.data());
    glColorPointer(4, GL_FLOAT, 0, colours.data());
    glDrawArrays(GL_POINTS, 0, kLatticeValues);
}

std::vector<uint8_t> readBands() {
    std::vector<uint8_t> pixels(size_t(kRowLength) * kBands * kBandRows * 4);
    glReadPixels(0, 0, kRowLength, kBands * kBandRows, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

const uint8_t* valuePixel(const std::vector<uint8_t>& pixels, int band, int n) {
    return &pixels[(size_t(band) * kBandRows * kRowLength + size_t(n)) * 4];
}

// Reads the single amounts into `blend`; false when the channels or alphas disagree.
bool readAmounts(const std::vector<uint8_t>& pixels, LatticeBlend& blend) {
    const uint8_t alphaAmount = valuePixel(pixels, kOnce, 0)[3];
    bool consistent = true;
    for (int n = 0; n < kLatticeValues; ++n) {
        const uint8_t* once = valuePixel(pixels, kOnce, n);
        consistent = consistent && once[0] == once[1] && once[1] == once[2] && once[3] == alphaAmount;
        blend.doubled[n] = float(2 * once[0]) / 255;
        blend.steady[n] = std::memcmp(once, valuePixel(pixels, kNudgedDown, n), 4) == 0 &&
                          std::memcmp(once, valuePixel(pixels, kNudgedUp, n), 4) == 0;
    }
    blend.doubledAlpha = float(2 * alphaAmount) / 255;
    return consistent;
}

bool doubledMatchesTwice(const std::vector<uint8_t>& pixels) {
    for (int n = 0; n < kLatticeValues; ++n)
        if (std::memcmp(valuePixel(pixels, kDoubled, n), valuePixel(pixels, kTwice, n), 4) != 0)
            return false;
    return true;
}
}  // namespace

void measureLatticeBlend() {
    LatticeBlend& blend = latticeBlend;
    blend.exact = false;
    const FrameLayout& frame = frameLayout();
    // A frame too small for the bands keeps every face of every cube.
    if (frame.width < kRowLength || frame.height < kBands * kBandRows) return;
    // One overlay unit per pixel, so each point falls at the centre of its own pixel.
    glViewport(0, 0, kOverlayWidth, kOverlayHeight);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    setOrtho2D();
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    const std::vector<float> once = valueColours(0);
    drawBand(kOnce, once);
    drawBand(kNudgedDown, valueColours(-kNudge));
    drawBand(kNudgedUp, valueColours(kNudge));
    drawBand(kTwice, once);
    drawBand(kTwice, once);
    bool consistent = readAmounts(readBands(), blend);
    glBlendFunc(GL_ONE, GL_ONE);
    drawBand(kDoubled, doubledColours(blend));
    blend.exact = consistent && doubledMatchesTwice(readBands());

    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    setPictureViewport();
    setPerspective(90);
}
