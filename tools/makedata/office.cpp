// The office building's surfaces: three woods, marble floors, brushed iron posts, plaster
// walls and ceiling tiles. All are lit by the scene's white lights, so they stay mid-tone,
// and all repeat (periodic noise, ring counts and vein frequencies are whole numbers).
#include <cmath>

#include "tools/makedata/images.h"
#include "tools/makedata/raster.h"

namespace {
constexpr int kTile = 256;
const float kPi = 3.14159265f;

struct WoodSpecies {
    const char* name;
    uint32_t early, late;  // colours of the light and dark parts of a growth ring
    int rings;             // across the tile
    float warp;            // how far the rings wander, in rings
    bool grainAlongV;      // grain runs down the image (doors) or across (rails)
    uint32_t seed;
};

const WoodSpecies kWoods[] = {
    {"light oak", 0xb88a55, 0x7a5530, 7, 1.6f, true, 301},    // fa3: door leaves, stair bands
    {"walnut", 0x6e4a30, 0x3a2416, 9, 2.2f, false, 302},      // fa2: handrail
    {"red cherry", 0xa0523a, 0x5e2a1c, 6, 1.3f, true, 303},   // fa1
};
}  // namespace

// Growth rings bent by slow noise, with fine pores along the grain.
PackImage makeWood(int species, int zoom) {
    const WoodSpecies& wood = kWoods[species];
    Canvas canvas = makeCanvas(kTile, kTile, Rgb{0, 0, 0}, zoom);
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            float across = wood.grainAlongV ? tileU(x, canvas.width) : tileU(y, canvas.height);
            float along = wood.grainAlongV ? tileU(y, canvas.height) : tileU(x, canvas.width);
            float warp = tileFbm2(across, along, 3, 2, 4, wood.seed);
            float ring = across * float(wood.rings) + wood.warp * warp;
            float phase = ring - std::floor(ring);
            float late = smoothstep(0.55f, 0.9f, phase) * (1 - smoothstep(0.93f, 1.0f, phase));
            float pores = tileFbm2(across, along, 96, 2, 2, wood.seed + 5);
            float figure = tileFbm2(across, along, 8, 4, 3, wood.seed + 9);
            Rgb c = mix(hexColour(wood.early), hexColour(wood.late), 0.7f * late);
            c = scale(c, 0.82f + 0.25f * pores + 0.12f * (figure - 0.5f));
            canvas.at(x, y) = c;
        }
    return toImage(canvas);
}

// White-grey marble with dark, turbulent veins and a few fine secondary ones.
PackImage makeMarble(int, int zoom) {
    Canvas canvas = makeCanvas(kTile, kTile, Rgb{0, 0, 0}, zoom);
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            float u = tileU(x, canvas.width), v = tileU(y, canvas.height);
            float turbulence = tileFbm(u, v, 4, 5, 311);
            float main = std::fabs(std::sin(2 * kPi * (2 * u + v) + 7 * turbulence));
            float fine = std::fabs(std::sin(2 * kPi * (u - 3 * v) + 9 * tileFbm(u, v, 8, 4, 313)));
            float vein = 1 - smoothstep(0.0f, 0.14f, main);
            float thin = 1 - smoothstep(0.0f, 0.05f, fine);
            float cloud = tileFbm(u, v, 6, 4, 317);
            Rgb base = mix(hexColour(0xb8b6ae), hexColour(0xd6d3ca), cloud);
            Rgb c = mix(base, hexColour(0x55595a), 0.75f * vein);
            canvas.at(x, y) = mix(c, hexColour(0x7c7f7c), 0.4f * thin);
        }
    return toImage(canvas);
}

// Steel with long horizontal brush marks and a soft sheen.
PackImage makeBrushedIron(int, int zoom) {
    Canvas canvas = makeCanvas(kTile, kTile, Rgb{0, 0, 0}, zoom);
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            float u = tileU(x, canvas.width), v = tileU(y, canvas.height);
            float streaks = tileFbm2(u, v, 2, 128, 3, 321);
            // A scratch is one pixel row along a quarter of the tile: finer in a finer pack.
            int quarter = x / (64 * canvas.unit);
            float scratches = hashUnit(uint32_t(y), uint32_t(quarter), 323) > 0.97f ? 0.1f : 0;
            float sheen = 0.5f + 0.5f * std::sin(2 * kPi * (v + 0.3f * tileFbm(u, v, 2, 2, 327)));
            float k = 0.78f + 0.3f * (streaks - 0.5f) + 0.14f * sheen + scratches;
            canvas.at(x, y) = scale(hexColour(0x7f868f), k);
        }
    return toImage(canvas);
}

// Warm grey plaster; the tile is one wall height (t = 0 above the ceiling, t = 1 at the
// floor), so the ceiling joint and the skirting board sit at fixed rows.
PackImage makeOfficeWall(int, int zoom) {
    Canvas canvas = makeCanvas(kTile, kTile, Rgb{0, 0, 0}, zoom);
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            float u = tileU(x, canvas.width), v = tileU(y, canvas.height);
            float plaster = tileFbm(u, v, 16, 4, 331);
            float grain = hashUnit(uint32_t(x), uint32_t(y), 333);
            float k = 0.9f + 0.14f * (plaster - 0.5f) + 0.05f * (grain - 0.5f);
            canvas.at(x, y) = scale(hexColour(0xa89e8e), k);
        }
    fillRect(canvas, 0, 24, kTile, 27, hexColour(0x6c655a), 0.7f);   // ceiling joint (t = 0.1)
    fillRect(canvas, 0, 243, kTile, kTile, hexColour(0x4a4038));    // skirting
    fillRect(canvas, 0, 243, kTile, 244.5f, hexColour(0x7a6a5a));
    return toImage(canvas);
}

// Suspended ceiling: a 4 by 3 grid of one-unit tiles with two louvred light panels.
PackImage makeCeilingTiles(int, int zoom) {
    Canvas canvas = makeCanvas(kTile, kTile, Rgb{0, 0, 0}, zoom);
    const int columns = 4, rows = 3;
    const float cellW = 256.0f / columns, cellH = 256.0f / rows;
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            float pits = hashUnit(uint32_t(x), uint32_t(y), 341) > 0.92f ? 0.9f : 1.0f;  // soft fissures
            float n = tileFbm(tileU(x, canvas.width), tileU(y, canvas.height), 16, 3, 343);
            canvas.at(x, y) = scale(hexColour(0xc4c2bc), pits * (0.92f + 0.12f * n));
        }
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col) {
            if ((row + col) % 3 != 1 || row != 1) continue;
            float x0 = cellW * float(col) + 8, y0 = cellH * float(row) + 10;
            float x1 = cellW * float(col + 1) - 8, y1 = cellH * float(row + 1) - 10;
            fillRect(canvas, x0, y0, x1, y1, hexColour(0xf4f8ff));
            for (float lx = x0 + 6; lx < x1 - 2; lx += 8)
                fillRect(canvas, lx, y0, lx + 1.5f, y1, hexColour(0xa8b0bc));
            strokeRect(canvas, x0, y0, x1, y1, 2, hexColour(0x8c9098));
        }
    for (int col = 0; col <= columns; ++col)
        fillRect(canvas, cellW * float(col) - 2, 0, cellW * float(col) + 2, kTile,
                 hexColour(0x8a8a88));
    for (int row = 0; row <= rows; ++row)
        fillRect(canvas, 0, cellH * float(row) - 2, kTile, cellH * float(row) + 2,
                 hexColour(0x8a8a88));
    return toImage(canvas);
}
