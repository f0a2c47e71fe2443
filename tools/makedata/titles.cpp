// Title words of the opening, the end letters and the loading image: white DejaVu Sans Bold
// with a cold blue glow on black, since all three are drawn additively (black is clear).
// Glyphs are pre-stretched so that they look right at the size each image is drawn.
#include <cmath>

#include "tools/makedata/images.h"
#include "tools/makedata/text.h"

namespace {
const char* const kTitleWords[] = {"vantor", "demo", "for", "sorvic", "ostrel"};
const char* const kEndLetters[] = {"F", "I", "N"};

const Rgb kColdWhite = hexColour(0xf2f6ff);
const Rgb kGlowBlue = hexColour(0x5a86ff);
const Rgb kTeal = hexColour(0x3cc3cf);

TextStyle glowingTitle(float stretch, int glowRadius) {
    TextStyle style;
    style.font = Font::SansBold;
    style.colour = kColdWhite;
    style.stretch = stretch;
    style.glow = kGlowBlue;
    style.glowRadius = glowRadius;
    style.glowStrength = 1.7f;
    return style;
}
}  // namespace

// 512x128, drawn 720x190.
PackImage makeTitleWord(int word, int zoom) {
    Canvas canvas = makeCanvas(512, 128, Rgb{0, 0, 0}, zoom);
    TextStyle style = glowingTitle((512.0f / 720) / (128.0f / 190), 5);
    drawText(canvas, kTitleWords[word], 40, 13, 472, 115, style);
    return toImage(canvas);
}

// 256x256, drawn 180x250.
PackImage makeEndLetter(int letter, int zoom) {
    Canvas canvas = makeCanvas(256, 256, Rgb{0, 0, 0}, zoom);
    TextStyle style = glowingTitle((256.0f / 180) / (256.0f / 250), 7);
    drawText(canvas, kEndLetters[letter], 28, 28, 228, 228, style);
    return toImage(canvas);
}

// 512x512, drawn over the whole 800x600 window: "ostrel" with a quiet "loading" line below.
PackImage makeLoadingImage(int, int zoom) {
    const float stretch = (512.0f / 800) / (512.0f / 600);
    Canvas canvas = makeCanvas(512, 512, Rgb{0, 0, 0}, zoom);
    drawText(canvas, "ostrel", 86, 170, 426, 270, glowingTitle(stretch, 6));

    TextStyle small;
    small.font = Font::Sans;
    small.colour = kTeal;
    small.stretch = stretch;
    small.tracking = 0.35f;
    small.glow = kTeal;
    small.glowRadius = 2;
    small.glowStrength = 0.6f;
    drawText(canvas, "loading", 176, 302, 336, 332, small);
    for (int i = 150 * zoom; i < 362 * zoom; ++i) {  // a hairline that fades out at both ends
        float x = float(i) / float(zoom);
        float edge = 1.0f - std::abs(x - 256.0f) / 106.0f;
        fillRect(canvas, x, 292, x + 1.0f / float(zoom), 293, kTeal, edge * 0.8f);
    }
    return toImage(canvas);
}
