// Letters for the data pack: DejaVu faces rendered with FreeType into coverage masks that are
// fitted into a box, and a text painter with the soft glow of the pack's look.
// openFonts must succeed before any other call; it names the font file that is missing.
#pragma once
#include <string>

#include "tools/makedata/raster.h"

enum class Font {
    SansBold,
    Sans,
    SansOblique,
    SansBoldOblique,
    SansCondensedBold,
    SansExtraLight,
    SerifBold,
    SerifItalic,
    SerifBoldItalic,
    MonoBold,
};

struct TextStyle {
    Font font = Font::SansBold;
    Rgb colour{1, 1, 1};
    float stretch = 1;        // horizontal scale of the glyphs (undoes a texture's drawn aspect)
    float tracking = 0;       // extra space between letters, in units of the font size
    Rgb glow{0, 0, 0};        // added under the glyphs through a blur of their mask
    int glowRadius = 0;       // design units; 0: no glow
    float glowStrength = 0;
};

bool openFonts(std::string& error);

// The ink of `text`, as large as fits into boxWidth x boxHeight pixels.
Mask textMask(const char* text, float boxWidth, float boxHeight, const TextStyle& style);
// The ink at a given pixel size (em height), for labels that must not grow.
Mask textMaskAtSize(const char* text, float pixelSize, const TextStyle& style);

// The ink of `text` fitted into the box (x0, y0)-(x1, y1) of the canvas (design units, so the
// letters are set at the canvas's scale) and the pixel (x, y) that centres it there.
Mask fitText(const Canvas& canvas, const char* text, float x0, float y0, float x1, float y1,
             const TextStyle& style, int& x, int& y);
// Fits the text into the box, centres it, paints glow then glyphs.
void drawText(Canvas& canvas, const char* text, float x0, float y0, float x1, float y1,
              const TextStyle& style);
// Paints a mask with the style's glow and colour with its top-left corner at pixel (x, y);
// the glow's radius is in design units.
void paintText(Canvas& canvas, const Mask& ink, int x, int y, const TextStyle& style);
