// Name plates for the office doors: fourteen fictional groups, each with its own colours,
// typeface, background pattern and frame so that neighbouring doors read as different
// tenants, and the show's own plate. 256x128 drawn on a 0.6 x 0.2 plate (glyphs pre-squeezed).
#include <cmath>
#include <cstring>

#include "tools/makedata/images.h"
#include "tools/makedata/text.h"

namespace {
// Backgrounds chosen per group; drawPattern adds each to the gradient, and Plain adds nothing.
enum class Pattern { Plain, Dots, Stripes, WoodGrain, Embers, Waves, Gloss, Hexes, Lace, Rays, Stars };
enum class Frame { None, Thin, Double, Brackets, Underline, SideBar };
enum class Emblem { None, Berry, Key, Moon };
enum class Effect { None, Shadow, Reflection };

// One group's whole look; drawPlate turns a style into a finished 256x128 plate, and no field is
// read after the plate is drawn.
struct LogoStyle {
    const char* name;
    Font font;
    uint32_t text, glow;          // glow 0: none
    uint32_t top, bottom;         // background gradient
    Pattern pattern;
    uint32_t accent;              // pattern, frame and emblem colour
    Frame frame;
    Emblem emblem;
    Effect effect;
    float tracking;
};

// Indexed directly by makeGreetingLogo's group, so a group must be 0 to 13; the order of entries
// is the order of the variants.
const LogoStyle kGroups[] = {
    {"Aurelid", Font::SerifBold, 0xf2c25a, 0, 0x5a1624, 0x2a0810, Pattern::Plain, 0xd8a848,
     Frame::Double, Emblem::None, Effect::Shadow, 0.02f},
    {"bitmoss", Font::MonoBold, 0x9cf26a, 0x4cc030, 0x0c1c0c, 0x050c05, Pattern::Dots, 0x2f6a2a,
     Frame::Brackets, Emblem::None, Effect::None, 0},
    {"COBALTO", Font::SansCondensedBold, 0xffffff, 0, 0x2150d8, 0x0c2378, Pattern::Stripes,
     0x3a6cf0, Frame::Thin, Emblem::None, Effect::Shadow, 0.08f},
    {"Driftwood", Font::SerifItalic, 0x2e1c0e, 0, 0xc9ab84, 0x9c7c58, Pattern::WoodGrain,
     0x5a3a20, Frame::Thin, Emblem::None, Effect::None, 0},
    {"Embervale", Font::SansBoldOblique, 0xffd070, 0xff5a10, 0x2a0600, 0x000000,
     Pattern::Embers, 0xff7a20, Frame::Underline, Emblem::None, Effect::None, 0},
    {"FJORDLINE", Font::Sans, 0xe6f6ff, 0, 0x12506a, 0x08243a, Pattern::Waves, 0x5ab4d0,
     Frame::SideBar, Emblem::None, Effect::None, 0.16f},
    {"glasshaus", Font::SansExtraLight, 0x1a2a38, 0, 0xe4f4f6, 0x9ec4cc, Pattern::Gloss,
     0xffffff, Frame::Thin, Emblem::None, Effect::None, 0.04f},
    {"HEXMOOR", Font::SansBold, 0xf0b4ff, 0xb040e0, 0x1c0c2a, 0x0a0414, Pattern::Hexes,
     0x4a2466, Frame::Double, Emblem::None, Effect::None, 0.1f},
    {"Ironlace", Font::SerifBoldItalic, 0xdfe4ea, 0, 0x2c2f34, 0x16181b, Pattern::Lace,
     0x474c54, Frame::Thin, Emblem::None, Effect::Shadow, 0},
    {"junipra", Font::SansBold, 0xffffff, 0, 0x4a8a54, 0x2a5a32, Pattern::Plain, 0x5a4cb8,
     Frame::None, Emblem::Berry, Effect::None, -0.02f},
    {"KALEIDON", Font::SansCondensedBold, 0xffffff, 0, 0x202020, 0x101010, Pattern::Rays,
     0xffffff, Frame::Thin, Emblem::None, Effect::Shadow, 0.12f},
    {"Lumenkey", Font::Sans, 0xffc04a, 0xf0a030, 0x0c0c10, 0x000000, Pattern::Plain, 0xf0a030,
     Frame::Brackets, Emblem::Key, Effect::None, 0.03f},
    {"Mirrowen", Font::SerifBold, 0x2a2438, 0, 0xd6d0e4, 0x8a84a0, Pattern::Plain, 0x5a5470,
     Frame::None, Emblem::None, Effect::Reflection, 0},
    {"Nocturna", Font::SerifItalic, 0xf0f4ff, 0x6a8cff, 0x0b1a3a, 0x02040c, Pattern::Stars,
     0xdfe8ff, Frame::Thin, Emblem::Moon, Effect::None, 0.02f},
};

// Drawn through the same drawPlate path as the groups; only its values differ.
const LogoStyle kOwnPlate = {"ostrel", Font::SansBold, 0xf2f6ff, 0x5a86ff, 0x0b1a3a,
                             0x040a18, Pattern::Plain, 0x1e6f7a, Frame::Double, Emblem::None,
                             Effect::None, 0.05f};

constexpr int kWidth = 256, kHeight = 128;
// Plate pixels per plate unit across over those down: (256 / 0.6) / (128 / 0.2) = 426.7 / 640 ≈
// 0.667, so glyphs are drawn at two thirds width and look right once the plate is stretched onto
// its 0.6 x 0.2 shape.
const float kStretch = (256.0f / 0.6f) / (128.0f / 0.2f);
const float kPi = 3.14159265f;

// Per pixel, at its place in design units; sparse dots, embers and stars keep their base
// pixel, so at a larger scale they stay where they were and as large.
void drawPattern(Canvas& canvas, Pattern pattern, Rgb accent) {
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            float designX = designCoord(canvas, x), designY = designCoord(canvas, y);
            // At zoom 2, pixels 0 and 1 both give base pixel 0, so hashed sparks cover the same
            // 2x2 block a single base pixel covered at zoom 1.
            int bx = x / canvas.unit, by = y / canvas.unit;  // the base pixel
            // u and v run 0 to 1 across and down the plate, so the banded patterns scale with the
            // plate whatever the zoom.
            float u = designX / kWidth, v = designY / kHeight;
            // Accent strength for this pixel; it stays 0 wherever the pattern leaves the gradient
            // untouched.
            float a = 0;
            switch (pattern) {
                case Pattern::Dots:
                    // A 3x3 base-pixel dot in the corner of each 8x8 cell, its strength hashed per
                    // cell, so dots vary between 0 and 0.8.
                    a = (bx % 8 < 3 && by % 8 < 3) ? 0.8f * hashUnit(uint32_t(bx / 8), uint32_t(by / 8), 401) : 0;
                    break;
                // Diagonal bands: (x + y) mod 24 below 8 marks one third of every 24-unit period
                // at half strength.
                case Pattern::Stripes: a = std::fmod(designX + designY, 24.0f) < 8 ? 0.5f : 0; break;
                case Pattern::WoodGrain: {
                    // Rings along v, about nine across the height, bent by low-frequency noise;
                    // smoothstep keeps only the last part of each ring as a dark line, and fine
                    // noise adds streaks.
                    float ring = v * 9 + 1.5f * tileFbm2(v, u, 3, 2, 3, 403);
                    a = 0.45f * smoothstep(0.6f, 0.9f, ring - std::floor(ring)) +
                        0.3f * tileFbm2(v, u, 64, 2, 2, 405);
                    break;
                }
                case Pattern::Embers:
                    // About 1.5% of base pixels become sparks, full strength at the top (v = 0)
                    // and 0.4 at the bottom.
                    a = hashUnit(uint32_t(bx), uint32_t(by), 407) > 0.985f ? 1.0f - v * 0.6f : 0;
                    // Noise weighted by v squared, so the glow is absent at the top and strongest
                    // at the bottom.
                    a += 0.35f * v * v * tileFbm(u, v, 6, 3, 409);
                    break;
                case Pattern::Waves:
                    // Nine horizontal bands bent by a sine twice across; smoothstep of 0.85 to 1
                    // keeps only the crests as thin lines.
                    a = 0.5f * smoothstep(0.85f, 1.0f,
                                          std::sin(2 * kPi * (v * 9 + 0.12f * std::sin(2 * kPi * u * 2))));
                    break;
                // A sheen over the top 45% that fades linearly from 0.35 at the top edge to 0.
                case Pattern::Gloss: a = v < 0.45f ? 0.35f * (1 - v / 0.45f) : 0; break;
                case Pattern::Hexes: {
                    // Cells 14 units wide and 12 tall; odd rows are offset by half a cell to make
                    // the honeycomb.
                    float hx = designX / 14, hy = designY / 12;
                    int row = int(std::floor(hy));
                    float fx = hx + (row % 2 ? 0.5f : 0);
                    float dx = std::fabs(fx - std::floor(fx) - 0.5f), dy = std::fabs(hy - float(row) - 0.5f);
                    // dx and dy run 0 to 0.5 from the cell centre; past 0.45 on this skewed
                    // measure marks a cell outline.
                    a = (std::fmax(dx * 1.15f + dy * 0.6f, dy) > 0.45f) ? 0.8f : 0;
                    break;
                }
                case Pattern::Lace: {
                    // Each 20x20 tile is centred on its own middle, holding two rings of radius 7
                    // and 3.
                    float cx = std::fmod(designX, 20.0f) - 10, cy = std::fmod(designY, 20.0f) - 10;
                    float d = std::hypot(cx, cy);
                    a = (std::fabs(d - 7) < 1.0f || std::fabs(d - 3) < 0.7f) ? 0.9f : 0;
                    break;
                }
                case Pattern::Rays: {
                    float angle = std::atan2(designY - 64, designX - 128);
                    // Twelve sectors round the plate centre (128, 64): an angle of -pi gives
                    // sector 0, an angle just under pi gives 11, and exactly pi wraps through % 12
                    // back to 0.
                    int sector = int(std::floor((angle + kPi) / (2 * kPi) * 12)) % 12;
                    static const uint32_t kColours[] = {0xe8334a, 0xf0a030, 0xf4e04a, 0x48c86a,
                                                        0x2c9ad8, 0x8a4ad8};
                    // Six colours over twelve sectors, so each colour appears twice, on opposite
                    // sides.
                    Rgb c = hexColour(kColours[sector % 6]);
                    // Rays paint the pixel directly with their own colours and leave a at 0, so
                    // the accent is never mixed in for this pattern.
                    canvas.at(x, y) = mix(canvas.at(x, y), c, 0.85f);
                    break;
                }
                case Pattern::Stars:
                    // About 0.8% of base pixels become stars.
                    a = hashUnit(uint32_t(bx), uint32_t(by), 411) > 0.992f ? 0.9f : 0;
                    break;
                case Pattern::Plain: break;
            }
            if (a > 0) canvas.at(x, y) = mix(canvas.at(x, y), accent, clamp01(a));
        }
}

void drawFrame(Canvas& canvas, Frame frame, Rgb colour) {
    switch (frame) {
        case Frame::Thin: strokeRect(canvas, 5, 5, 251, 123, 2, colour); break;
        case Frame::Double:
            strokeRect(canvas, 4, 4, 252, 124, 3, colour);
            strokeRect(canvas, 11, 11, 245, 117, 1.2f, colour);
            break;
        case Frame::Brackets:
            // Horizontal arms, 24 long, at the top and bottom of the left and right corners; the
            // rods below add the vertical arms, each 28 long.
            for (float x : {6.0f, 226.0f}) {
                fillRect(canvas, x, 6, x + 24, 9, colour);
                fillRect(canvas, x, 119, x + 24, 122, colour);
            }
            fillRect(canvas, 6, 6, 9, 34, colour);
            fillRect(canvas, 6, 94, 9, 122, colour);
            fillRect(canvas, 247, 6, 250, 34, colour);
            fillRect(canvas, 247, 94, 250, 122, colour);
            break;
        case Frame::Underline: fillRect(canvas, 24, 104, 232, 108, colour); break;
        case Frame::SideBar: fillRect(canvas, 10, 16, 18, 112, colour); break;
        case Frame::None: break;
    }
}

// Returns the left edge of the room left for the name.
float drawEmblem(Canvas& canvas, Emblem emblem, Rgb colour) {
    switch (emblem) {
        case Emblem::Berry:
            fillCircle(canvas, 34, 70, 15, colour);
            fillCircle(canvas, 52, 52, 11, scale(colour, 0.8f));
            fillCircle(canvas, 29, 65, 4, mix(colour, Rgb{1, 1, 1}, 0.6f));
            return 66;
        case Emblem::Key:
            strokeCircle(canvas, 30, 64, 12, 5, colour);
            fillRect(canvas, 42, 61, 64, 67, colour);
            fillRect(canvas, 56, 67, 60, 76, colour);
            return 70;
        case Emblem::Moon:
            fillCircle(canvas, 34, 64, 18, colour);
            // A second disc in a fixed colour covers the upper right of the first, leaving a
            // crescent.
            fillCircle(canvas, 42, 58, 16, hexColour(0x0a1632));
            return 56;
        case Emblem::None: break;
    }
    return 0;
}

void drawName(Canvas& canvas, const LogoStyle& logo, float left) {
    TextStyle style;
    style.font = logo.font;
    style.colour = hexColour(logo.text);
    style.stretch = kStretch;
    style.tracking = logo.tracking;
    if (logo.glow) {
        style.glow = hexColour(logo.glow);
        style.glowRadius = 3;
        style.glowStrength = 1.1f;
    }
    // The name box spans to 234, starting at the emblem's returned edge or at 22 when there is
    // none.
    float x0 = left > 0 ? left : 22, x1 = 234;
    // With a reflection the box ends at 78 instead of 98, leaving room under the name for its
    // mirror image.
    float y0 = 30, y1 = logo.effect == Effect::Reflection ? 78 : 98;
    int x = 0, y = 0, unit = canvas.unit;
    // fitText returns the glyph coverage and writes its top-left placement into x and y, which the
    // shadow and reflection reuse.
    Mask ink = fitText(canvas, logo.name, x0, y0, x1, y1, style, x, y);
    if (logo.effect == Effect::Shadow)  // the blur pads 3 units: the shadow falls 2 down-right
        blendMask(canvas, blurMask(ink, unit), x - unit, y - unit, Rgb{0, 0, 0}, 0.9f);
    if (logo.effect == Effect::Reflection) {
        // Rows are flipped top to bottom and faded from 0.45 at the top of the mirror to 0 at its
        // foot.
        Mask mirrored = makeMask(ink.width, ink.height);
        for (int my = 0; my < ink.height; ++my)
            for (int mx = 0; mx < ink.width; ++mx)
                mirrored.at(mx, my) = ink.get(mx, ink.height - 1 - my) *
                                      0.45f * (1 - float(my) / float(ink.height));
        // Placed 2 units below the ink so a gap separates the name from its reflection.
        blendMask(canvas, mirrored, x, y + ink.height + 2 * unit, style.colour);
    }
    // Painted last, so the name lies over its own shadow or reflection.
    paintText(canvas, ink, x, y, style);
}

// Layers are drawn bottom to top: gradient, pattern, emblem, name, frame; the emblem must come
// before the name because its return value sets where the name may start.
PackImage drawPlate(const LogoStyle& logo, int zoom) {
    Canvas canvas = makeCanvas(kWidth, kHeight, Rgb{0, 0, 0}, zoom);
    verticalGradient(canvas, hexColour(logo.top), hexColour(logo.bottom));
    Rgb accent = hexColour(logo.accent);
    drawPattern(canvas, logo.pattern, accent);
    float left = drawEmblem(canvas, logo.emblem, accent);
    drawName(canvas, logo, left);
    // Over the coloured Rays the frame is always white; every other pattern frames in the accent.
    drawFrame(canvas, logo.frame, logo.pattern == Pattern::Rays ? Rgb{1, 1, 1} : accent);
    return toImage(canvas);
}
}  // namespace

// The group must be 0 to 13; the index is passed to kGroups unchecked.
PackImage makeGreetingLogo(int group, int zoom) { return drawPlate(kGroups[group], zoom); }

PackImage makeOwnLogo(int, int zoom) { return drawPlate(kOwnPlate, zoom); }
