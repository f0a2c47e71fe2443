// FreeType text for the data pack: one face per DejaVu file, opened once, kept until exit.
// Glyphs are rendered unhinted so that fitted sizes scale smoothly.
#include "tools/makedata/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
const char* const kFontDir = "/usr/share/fonts/truetype/dejavu/";

const char* const kFontFiles[] = {  // in the order of enum Font
    "DejaVuSans-Bold.ttf",       "DejaVuSans.ttf",
    "DejaVuSans-Oblique.ttf",    "DejaVuSans-BoldOblique.ttf",
    "DejaVuSansCondensed-Bold.ttf", "DejaVuSans-ExtraLight.ttf",
    "DejaVuSerif-Bold.ttf",      "DejaVuSerif-Italic.ttf",
    "DejaVuSerif-BoldItalic.ttf", "DejaVuSansMono-Bold.ttf",
};
constexpr int kFontCount = sizeof(kFontFiles) / sizeof(kFontFiles[0]);

// One library handle and one face per file. A face that failed to open stays null, so openFonts
// can retry it.
struct {
    FT_Library library = nullptr;
    FT_Face faces[kFontCount] = {};
} fonts;

// Starts inverted so the first inked glyph sets all four edges. If no glyph has ink, right stays
// below left, and callers test for that to detect empty text.
struct InkBox {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
};

// Lays out the text at `size` pixels; measures its ink, and blits it into `mask` if given
// (placed so that the ink box starts at the mask's origin).
InkBox layoutText(const char* text, float size, const TextStyle& style, Mask* mask,
                  const InkBox& place) {
    FT_Face face = fonts.faces[int(style.font)];
    // Sizes are in 26.6 fixed point, and only the width carries the stretch. At 72 dpi one point
    // is one pixel. Worked: size 100 with stretch 0.8 sets 5120 by 6400.
    FT_Set_Char_Size(face, FT_F26Dot6(std::lround(size * style.stretch * 64)),
                     FT_F26Dot6(std::lround(size * 64)), 72, 72);
    InkBox ink;
    long penX = 0;  // 26.6
    FT_UInt previous = 0;
    for (const char* c = text; *c; ++c) {
        // Each byte is looked up as its own character code, so a multibyte UTF-8 sequence becomes
        // several glyphs.
        FT_UInt glyph = FT_Get_Char_Index(face, FT_ULong(uint8_t(*c)));
        if (previous && FT_HAS_KERNING(face)) {
            FT_Vector kern;
            FT_Get_Kerning(face, previous, glyph, FT_KERNING_UNFITTED, &kern);
            penX += kern.x;
        }
        previous = glyph;
        // A glyph that fails to load is skipped without moving the pen, but it still counts as the
        // previous glyph for kerning.
        if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) continue;
        FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        // Positions are relative to the pen on the baseline, with up negative. The pen is
        // truncated to whole pixels, so its fractional part is dropped.
        int x0 = int(penX >> 6) + slot->bitmap_left, y0 = -slot->bitmap_top;
        if (bitmap.width > 0 && bitmap.rows > 0) {
            ink.left = std::min(ink.left, x0);
            ink.top = std::min(ink.top, y0);
            ink.right = std::max(ink.right, x0 + int(bitmap.width));
            ink.bottom = std::max(ink.bottom, y0 + int(bitmap.rows));
            // Overlapping glyphs combine by maximum, not sum, so coverage stays within 0 to 1.
            for (unsigned row = 0; mask && row < bitmap.rows; ++row)
                for (unsigned col = 0; col < bitmap.width; ++col) {
                    int mx = x0 + int(col) - place.left, my = y0 + int(row) - place.top;
                    if (mx < 0 || my < 0 || mx >= mask->width || my >= mask->height) continue;
                    float a = float(bitmap.buffer[row * bitmap.pitch + col]) / 255.0f;
                    mask->at(mx, my) = std::max(mask->at(mx, my), a);
                }
        }
        // Tracking is a fraction of the size. Worked: 0.35 at size 20 adds 7 pixels, or 448 in
        // 26.6 units.
        penX += slot->advance.x + std::lround(style.tracking * size * 64);
    }
    return ink;
}
}  // namespace

// Safe to call again: the library and any faces already open are kept, so a retry opens only the
// missing faces. It stops at the first file that fails.
bool openFonts(std::string& error) {
    if (!fonts.library && FT_Init_FreeType(&fonts.library) != 0) {
        error = "cannot start FreeType";
        return false;
    }
    for (int i = 0; i < kFontCount; ++i) {
        if (fonts.faces[i]) continue;
        std::string path = std::string(kFontDir) + kFontFiles[i];
        if (FT_New_Face(fonts.library, path.c_str(), 0, &fonts.faces[i]) != 0) {
            fonts.faces[i] = nullptr;
            error = path + ": cannot open font (fonts-dejavu-core and fonts-dejavu-extra "
                           "provide it)";
            return false;
        }
    }
    return true;
}

Mask textMaskAtSize(const char* text, float pixelSize, const TextStyle& style) {
    InkBox ink = layoutText(text, pixelSize, style, nullptr, InkBox{});
    if (ink.right <= ink.left) return makeMask(1, 1);
    Mask mask = makeMask(ink.right - ink.left, ink.bottom - ink.top);
    // The second pass uses the same size, with the measured box as origin, so the ink lands from
    // (0, 0).
    layoutText(text, pixelSize, style, &mask, ink);
    return mask;
}

Mask textMask(const char* text, float boxWidth, float boxHeight, const TextStyle& style) {
    const float reference = 100;
    // The text is measured at 100 pixels and the size is scaled from that, which relies on the ink
    // growing in proportion. Worked: ink of 400 x 80 in a 201 x 41 box gives min(200/400, 40/80) =
    // 0.5, so the size is 50.
    InkBox ink = layoutText(text, reference, style, nullptr, InkBox{});
    float inkWidth = float(ink.right - ink.left), inkHeight = float(ink.bottom - ink.top);
    if (inkWidth <= 0 || inkHeight <= 0) return makeMask(1, 1);
    // A pixel of margin for the rounding of glyph positions at the new size.
    float size = reference * std::min((boxWidth - 1) / inkWidth, (boxHeight - 1) / inkHeight);
    return textMaskAtSize(text, size, style);
}

void paintText(Canvas& canvas, const Mask& ink, int x, int y, const TextStyle& style) {
    if (style.glowRadius > 0) {
        // The glow is placed three radii up and to the left of the ink, and it is painted before
        // the glyphs so they cover it.
        int radius = style.glowRadius * canvas.unit;
        Mask glow = blurMask(ink, radius);
        addMask(canvas, glow, x - 3 * radius, y - 3 * radius, style.glow, style.glowStrength);
    }
    blendMask(canvas, ink, x, y, style.colour);
}

Mask fitText(const Canvas& canvas, const char* text, float x0, float y0, float x1, float y1,
             const TextStyle& style, int& x, int& y) {
    const float unit = float(canvas.unit);
    x0 *= unit, y0 *= unit, x1 *= unit, y1 *= unit;
    Mask ink = textMask(text, x1 - x0, y1 - y0, style);
    // Worked: box 40 to 472 at unit 2 becomes 80 to 944; ink 600 wide then starts at x = (1024 -
    // 600) / 2 = 212.
    x = int(std::lround((x0 + x1 - float(ink.width)) / 2));
    y = int(std::lround((y0 + y1 - float(ink.height)) / 2));
    return ink;
}

void drawText(Canvas& canvas, const char* text, float x0, float y0, float x1, float y1,
              const TextStyle& style) {
    int x = 0, y = 0;
    Mask ink = fitText(canvas, text, x0, y0, x1, y1, style, x, y);
    paintText(canvas, ink, x, y, style);
}
