// Credit plates and the particle sprite. Plates are drawn additively over blue particles, so
// their backing stays dark (it only tints) and the names carry the light.
#include <cmath>

#include "tools/makedata/images.h"
#include "tools/makedata/text.h"

namespace {
const char* const kNames[] = {"MERIK", "TOLAN", "ORN"};
const char* const kRoles[] = {"CODE", "GFX", "MODELS", "SYNC", "MUSIC"};

const Rgb kDeepBlue = hexColour(0x0b1a3a);
const Rgb kTeal = hexColour(0x1e6f7a);
const Rgb kBrightTeal = hexColour(0x7fe8f0);  // reads over the bright blue particles
const Rgb kAmber = hexColour(0xf0a030);
const Rgb kColdWhite = hexColour(0xf2f6ff);
}  // namespace

// 64x64: a Gaussian glow, white-blue in the middle, exactly black at the rim.
PackImage makeParticle(int, int zoom) {
    Canvas canvas = makeCanvas(64, 64, Rgb{0, 0, 0}, zoom);
    const float sigma = 7.5f, rim = 31.5f;  // 500 of them overlap: keep the core small
    const float floorValue = std::exp(-rim * rim / (2 * sigma * sigma));
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            float d = std::hypot(designCoord(canvas, x) - 31.5f, designCoord(canvas, y) - 31.5f);
            float glow = (std::exp(-d * d / (2 * sigma * sigma)) - floorValue) / (1 - floorValue);
            glow = glow < 0 ? 0 : glow;
            canvas.at(x, y) = scale(mix(hexColour(0x8fb8ff), Rgb{1, 1, 1}, glow * glow), glow);
        }
    return toImage(canvas);
}

// 256x128, drawn 220x120: the name large in cold white, a thin teal frame with amber corners.
PackImage makeCreditName(int name, int zoom) {
    Canvas canvas = makeCanvas(256, 128, Rgb{0, 0, 0}, zoom);
    verticalGradient(canvas, kDeepBlue, scale(kDeepBlue, 0.35f));
    strokeRect(canvas, 6, 6, 250, 122, 1.5f, kTeal);
    for (float cx : {6.0f, 244.0f})
        for (float cy : {6.0f, 116.0f}) fillRect(canvas, cx, cy, cx + 6, cy + 6, kAmber);

    TextStyle style;
    style.font = Font::SansBold;
    style.colour = kColdWhite;
    style.stretch = (256.0f / 220) / (128.0f / 120);
    style.tracking = 0.06f;
    style.glow = hexColour(0x4a78e0);
    style.glowRadius = 3;
    style.glowStrength = 1.2f;
    drawText(canvas, kNames[name], 24, 30, 232, 92, style);
    fillRect(canvas, 96, 104, 160, 106, kBrightTeal, 0.8f);
    return toImage(canvas);
}

// 128x128, drawn 100x80: the role in teal over a faint backing, underlined.
PackImage makeCreditRole(int role, int zoom) {
    Canvas canvas = makeCanvas(128, 128, Rgb{0, 0, 0}, zoom);
    fillRect(canvas, 4, 30, 124, 98, scale(kDeepBlue, 0.8f));
    strokeRect(canvas, 4, 30, 124, 98, 1, kTeal, 0.7f);

    TextStyle style;
    style.font = Font::Sans;
    style.colour = kBrightTeal;
    style.stretch = (128.0f / 100) / (128.0f / 80);
    style.glow = kTeal;
    style.glowRadius = 2;
    style.glowStrength = 1.0f;
    drawText(canvas, kRoles[role], 12, 44, 116, 78, style);
    fillRect(canvas, 24, 86, 104, 87.5f, kBrightTeal, 0.9f);
    return toImage(canvas);
}
