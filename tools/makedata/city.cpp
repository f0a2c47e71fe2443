// The night city's textures. A facade tile is one world unit of wall and repeats across the
// building, so window grids and noise are periodic in the tile. Road tiles line up with their
// mirrored neighbours: the centre line sits on the lane's s = 0 edge, dashes are symmetric.
#include <cmath>

#include "tools/makedata/images.h"
#include "tools/makedata/text.h"

namespace {
constexpr int kTile = 256;

// Interior light colours of lit windows: warm tungsten, amber, cool fluorescent, warm white.
const Rgb kWindowLights[] = {hexColour(0xffc870), hexColour(0xf0a030), hexColour(0xdfe8ff),
                             hexColour(0xfff0d0)};
const Rgb kNightSky = hexColour(0x1b2f5a);

struct WindowGrid {
    int columns, rows;
    float width, height;      // window size as a fraction of its cell
    float offsetY;            // where the window sits in the cell (0 top .. 1 bottom)
    float litFraction;
    const Rgb* lights;        // the colours lit windows choose from
    int lightCount;
    Rgb frame;
    float frameWidth;         // pixels
    bool blinds, curtains, muntins;  // muntins: a cross dividing the window into four panes
    uint32_t seed;
};

// Dark glass: a faint sky reflection, brighter towards the top of the pane.
Rgb darkGlass(float fy, float u, float v, uint32_t seed) {
    float sky = 0.35f + 0.45f * (1 - fy) + 0.2f * tileFbm(u, v, 4, 2, seed);
    return scale(mix(hexColour(0x05080f), kNightSky, 0.6f), sky);
}

// A lit room: a lamp near the ceiling, a darker floor band, now and then a desk or a plant
// against the light, and blinds or curtains where the building has them.
Rgb litRoom(Rgb light, float fx, float fy, const WindowGrid& grid, uint32_t cellHash) {
    float lampX = 0.3f + 0.4f * float((cellHash >> 12) & 7) / 7.0f;
    float shade = 0.6f + 0.25f * (1 - fy) +
                  0.45f * std::exp(-((fx - lampX) * (fx - lampX) * 8 + fy * fy * 12));
    if ((cellHash & 8) && fx > 0.12f && fx < 0.5f && fy > 0.68f) shade *= 0.3f;  // desk
    float plantX = fx - 0.74f, plantY = fy - 0.66f;
    if ((cellHash & 16) && (plantX * plantX + plantY * plantY * 0.5f < 0.012f ||
                            (std::fabs(plantX) < 0.04f && fy > 0.7f)))
        shade *= 0.25f;  // plant
    if (grid.blinds && (cellHash & 4) && std::fmod(fy * 9, 1.0f) < 0.25f) shade *= 0.55f;
    if (grid.curtains && (fx < 0.18f || fx > 0.82f)) shade *= 0.5f;
    if (fy > 0.85f) shade *= 0.7f;
    return scale(light, shade);
}

void drawWindowGrid(Canvas& canvas, const WindowGrid& grid) {
    float cellW = float(kTile) / float(grid.columns), cellH = float(kTile) / float(grid.rows);
    for (int row = 0; row < grid.rows; ++row)
        for (int col = 0; col < grid.columns; ++col) {
            uint32_t h = hash3(uint32_t(col), uint32_t(row), grid.seed);
            bool lit = float(h >> 8) / float(1u << 24) < grid.litFraction;
            Rgb light = grid.lights[(h >> 3) % uint32_t(grid.lightCount)];
            float w = cellW * grid.width, hgt = cellH * grid.height;
            float x0 = cellW * float(col) + (cellW - w) / 2;
            float y0 = cellH * float(row) + (cellH - hgt) * grid.offsetY;
            fillRect(canvas, x0 - grid.frameWidth, y0 - grid.frameWidth, x0 + w + grid.frameWidth,
                     y0 + hgt + grid.frameWidth, grid.frame);
            for (int y = firstPixel(canvas, y0); y < endPixel(canvas, y0 + hgt); ++y)
                for (int x = firstPixel(canvas, x0); x < endPixel(canvas, x0 + w); ++x) {
                    float fx = (designCoord(canvas, x) - x0) / w;
                    float fy = (designCoord(canvas, y) - y0) / hgt;
                    Rgb c = lit ? litRoom(light, fx, fy, grid, h)
                                : darkGlass(fy, tileU(x, canvas.width), tileU(y, canvas.height),
                                            grid.seed);
                    canvas.at(x, y) = c;
                }
            if (grid.muntins) {
                fillRect(canvas, x0 + w / 2 - 1.2f, y0, x0 + w / 2 + 1.2f, y0 + hgt, grid.frame);
                fillRect(canvas, x0, y0 + hgt * 0.4f - 1.2f, x0 + w, y0 + hgt * 0.4f + 1.2f,
                         grid.frame);
            }
        }
}

// Wall colour with periodic grime.
void fillWall(Canvas& canvas, Rgb base, float variation, int cells, uint32_t seed) {
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            float u = tileU(x, canvas.width), v = tileU(y, canvas.height);
            float n = tileFbm(u, v, cells, 4, seed) - 0.5f;
            canvas.at(x, y) = scale(base, 1 + variation * n);
        }
}

// Grit is a per-pixel speck, so a finer pack gets finer grit.
float asphalt(int x, int y, int tile, uint32_t seed) {
    float n = tileFbm(tileU(x, tile), tileU(y, tile), 8, 4, seed);
    float grit = hashUnit(uint32_t(x), uint32_t(y), seed + 7);
    return 0.2f + 0.09f * n + (grit > 0.93f ? 0.06f : 0) - (grit < 0.05f ? 0.03f : 0);
}

// Road paint, worn by the same periodic noise so it tiles with the asphalt.
void paint(Canvas& canvas, float x0, float y0, float x1, float y1, uint32_t seed) {
    const float unit = float(canvas.unit);
    x0 *= unit, y0 *= unit, x1 *= unit, y1 *= unit;
    for (int y = int(std::floor(y0)); y < int(std::ceil(y1)); ++y)
        for (int x = int(std::floor(x0)); x < int(std::ceil(x1)); ++x) {
            if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) continue;
            float wear = tileFbm(tileU(x, canvas.width), tileU(y, canvas.height), 16, 3, seed + 3);
            float a = smoothstep(0.22f, 0.32f, wear);  // mostly intact, worn in specks
            Rgb& p = canvas.at(x, y);
            p = mix(p, hexColour(0xd8d8cc), a * 0.9f);
        }
}

Canvas asphaltCanvas(uint32_t seed, int zoom) {
    Canvas canvas = makeCanvas(kTile, kTile, Rgb{0, 0, 0}, zoom);
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            float a = asphalt(x, y, canvas.width, seed);
            canvas.at(x, y) = {a, a, a * 1.05f};
        }
    return canvas;
}
}  // namespace

// Office tower: concrete pillars and spandrels, a 4x4 grid of wide windows, some with blinds.
PackImage makeOfficeTower(int, int zoom) {
    Canvas canvas = makeCanvas(kTile, kTile, Rgb{0, 0, 0}, zoom);
    fillWall(canvas, hexColour(0x3a4252), 0.5f, 8, 11);
    for (int i = 0; i <= 4; ++i) {  // pillars between the columns (both tile edges: no seam)
        float x = 64.0f * float(i);
        fillRect(canvas, x - 5, 0, x + 5, kTile, hexColour(0x4a5366), 0.8f);
        fillRect(canvas, x - 5, 0, x - 3, kTile, hexColour(0x5c6680), 0.6f);
    }
    WindowGrid grid{4, 4, 0.74f, 0.58f, 0.45f, 0.36f, kWindowLights, 4,
                    hexColour(0x1d222c), 2, true, false, false, 101};
    drawWindowGrid(canvas, grid);
    return toImage(canvas);
}

// Brick apartments: running bond in dark red-brown, three by three windows with stone sills
// and curtains in the lit ones.
PackImage makeBrickApartments(int, int zoom) {
    Canvas canvas = makeCanvas(kTile, kTile, Rgb{0, 0, 0}, zoom);
    const int courses = 24, bricksPerCourse = 10;
    float courseH = float(kTile) / courses, brickW = float(kTile) / bricksPerCourse;
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            // Tile edges cut through bricks, not mortar. At larger units the first column sits
            // a fraction left of the base grid and wraps into the row's last brick.
            float by = designCoord(canvas, y) + courseH / 2;
            int course = (int(std::floor(by / courseH)) % courses + courses) % courses;
            float bx = designCoord(canvas, x) + (course % 2 ? brickW / 2 : 0);
            int brick = (int(std::floor(bx / brickW)) % bricksPerCourse + bricksPerCourse) %
                        bricksPerCourse;
            float inX = std::fmod(bx, brickW), inY = std::fmod(by, courseH);
            if (inX < 0) inX += brickW;
            bool mortar = inX < 1.6f || inY < 1.6f;
            float tone = 0.8f + 0.4f * hashUnit(uint32_t(brick), uint32_t(course), 23);
            float n = tileFbm(tileU(x, canvas.width), tileU(y, canvas.height), 16, 3, 29);
            Rgb brickColour = scale(hexColour(0x6e3428), tone * (0.85f + 0.3f * n));
            canvas.at(x, y) = mortar ? scale(hexColour(0x5a5650), 0.8f + 0.3f * n) : brickColour;
        }
    WindowGrid grid{3, 3, 0.5f, 0.6f, 0.4f, 0.33f, kWindowLights, 2,
                    hexColour(0xb8b2a4), 3, false, true, true, 202};
    drawWindowGrid(canvas, grid);
    for (int row = 0; row < 3; ++row)  // stone sills under the windows
        for (int col = 0; col < 3; ++col) {
            float cx = 256.0f / 3 * (float(col) + 0.5f), y = 256.0f / 3 * float(row) + 62.5f;
            fillRect(canvas, cx - 26, y, cx + 26, y + 4, hexColour(0x9a958a));
        }
    return toImage(canvas);
}

// Glass curtain wall: blue panes with sweeping sky reflections, thin mullions, few lit panes.
PackImage makeGlassFacade(int, int zoom) {
    Canvas canvas = makeCanvas(kTile, kTile, Rgb{0, 0, 0}, zoom);
    const float pi = 3.14159265f;
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            float u = tileU(x, canvas.width), v = tileU(y, canvas.height);
            float sweep = 0.5f + 0.5f * std::sin(2 * pi * (u + 2 * v) + 3 * tileFbm(u, v, 4, 3, 31));
            Rgb sky = mix(hexColour(0x0c1a38), hexColour(0x2f5f9a), sweep * sweep);
            canvas.at(x, y) = mix(sky, hexColour(0x1e6f7a), 0.25f * tileFbm(u, v, 8, 2, 37));
        }
    const int columns = 4, rows = 6;
    for (int row = 0; row < rows; ++row)  // a few lit panes behind the glass
        for (int col = 0; col < columns; ++col)
            if (hashUnit(uint32_t(col), uint32_t(row), 41) < 0.25f)
                fillRect(canvas, 64.0f * float(col) + 4, 256.0f / rows * float(row) + 4,
                         64.0f * float(col + 1) - 4, 256.0f / rows * float(row + 1) - 4,
                         kWindowLights[2 + (col + row) % 2], 0.75f);
    for (int col = 0; col <= columns; ++col)  // mullions on both tile edges: no seam
        fillRect(canvas, 64.0f * float(col) - 2, 0, 64.0f * float(col) + 2, kTile,
                 hexColour(0x1a1e26));
    for (int row = 0; row <= rows; ++row) {
        float y = 256.0f / rows * float(row);
        fillRect(canvas, 0, y - 3, kTile, y + 3, hexColour(0x1a1e26));
        fillRect(canvas, 0, y + 3, kTile, y + 4, hexColour(0x4d5a70), 0.7f);
    }
    return toImage(canvas);
}

// A low commercial block: two storeys of ribbon windows between beige bands, shop lights and
// small neon signs in some panes.
PackImage makeShopBlock(int, int zoom) {
    static const Rgb kShopLights[] = {hexColour(0xf0a030), hexColour(0xff5fa2),
                                      hexColour(0x4fe0e8), hexColour(0xf2d2a0)};
    static const WindowGrid kShopRooms{5, 2, 1, 1, 0, 0.45f, kShopLights, 4, Rgb{0, 0, 0}, 0,
                                       true, false, false, 47};
    Canvas canvas = makeCanvas(kTile, kTile, Rgb{0, 0, 0}, zoom);
    fillWall(canvas, hexColour(0x6a6254), 0.35f, 8, 43);
    const int storeys = 2, panes = 5;
    for (int s = 0; s < storeys; ++s) {
        float top = 128.0f * float(s) + 44, bottom = 128.0f * float(s) + 112;
        fillRect(canvas, 0, top - 6, kTile, top, hexColour(0x2b2a28));  // shadow of the band
        for (int p = 0; p < panes; ++p) {
            float x0 = 256.0f / panes * float(p) + 3, x1 = 256.0f / panes * float(p + 1) - 3;
            uint32_t h = hash3(uint32_t(p), uint32_t(s), 47);
            bool lit = (h >> 8) % 100 < 45;
            Rgb light = kShopLights[(h >> 2) % 4];
            for (int y = firstPixel(canvas, top); y < endPixel(canvas, bottom); ++y)
                for (int x = firstPixel(canvas, x0); x < endPixel(canvas, x1); ++x) {
                    float fy = (designCoord(canvas, y) - top) / (bottom - top);
                    float fx = (designCoord(canvas, x) - x0) / (x1 - x0);
                    canvas.at(x, y) = lit ? litRoom(light, fx, fy, kShopRooms, h)
                                          : darkGlass(fy, tileU(x, canvas.width),
                                                      tileU(y, canvas.height), 53);
                }
            if (lit && (h & 1))  // a neon sign over the lit shop
                fillRect(canvas, x0 + 8, top - 22, x1 - 8, top - 12, kShopLights[(h >> 5) % 3]);
        }
        fillRect(canvas, 0, bottom, kTile, bottom + 3, hexColour(0x8c8576));  // sill line
    }
    for (int p = 0; p <= panes; ++p)
        fillRect(canvas, 256.0f / panes * float(p) - 3, 0, 256.0f / panes * float(p) + 3, kTile,
                 hexColour(0x3a3632), 0.6f);
    return toImage(canvas);
}

// One lane: s = 0 is the road's centre line (half of a dashed line), s = 1 the kerb side.
PackImage makeRoadLane(int, int zoom) {
    Canvas canvas = asphaltCanvas(61, zoom);
    for (int y = 0; y < canvas.height; ++y)  // tyre tracks
        for (int x = 0; x < canvas.width; ++x) {
            float s = tileU(x, canvas.width);
            float track = std::exp(-std::pow((s - 0.3f) / 0.07f, 2)) +
                          std::exp(-std::pow((s - 0.68f) / 0.07f, 2));
            canvas.at(x, y) = scale(canvas.at(x, y), 1 - 0.18f * track);
        }
    paint(canvas, 0, 64, 10, 192, 67);      // dash, centred on t = 0.5 so mirrors agree
    paint(canvas, 222, 0, 232, kTile, 67);  // edge line
    fillRect(canvas, 244, 0, kTile, kTile, hexColour(0x202022), 0.6f);  // gutter
    return toImage(canvas);
}

// A quarter of the crossing square: s along x from the centre (0) to the edge (x = 2), t along
// z from the edge (z = -2) to the centre. Zebra stripes cross both roads near the edges.
PackImage makeCrossing(int, int zoom) {
    Canvas canvas = asphaltCanvas(61, zoom);
    const float unit = 128;  // design units per world unit
    for (int y = 0; y < firstPixel(canvas, 160); ++y)  // pavement in the corner beyond both kerbs
        for (int x = firstPixel(canvas, 96); x < canvas.width; ++x) {
            float dx = designCoord(canvas, x), dy = designCoord(canvas, y);
            bool joint = std::fmod(dx, 32.0f) < 1.5f || std::fmod(dy, 32.0f) < 1.5f;
            float n = tileFbm(tileU(x, canvas.width), tileU(y, canvas.height), 8, 3, 71);
            float g = joint ? 0.22f : 0.38f + 0.1f * n;
            canvas.at(x, y) = {g, g, g * 0.97f};
        }
    const float stripe = 0.15f * unit;  // stripe and gap are 0.075 wide
    for (float d = 0; d < 0.75f * unit; d += stripe) {
        paint(canvas, d + 4, 4, d + stripe / 2 + 4, 70, 73);                              // -z road
        paint(canvas, 186, kTile - d - stripe / 2 - 4, 252, kTile - d - 4, 73);           // +x road
    }
    paint(canvas, 0, 82, 92, 88, 73);             // stop lines behind the stripes
    paint(canvas, 168, 164, 174, kTile, 73);
    return toImage(canvas);
}

// The logo board: "vantor" in amber neon on a dark riveted panel (256x64, drawn 3 x 0.75).
PackImage makeLogoBoard(int, int zoom) {
    Canvas canvas = makeCanvas(256, 64, Rgb{0, 0, 0}, zoom);
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            float u = designCoord(canvas, x) / 256, v = designCoord(canvas, y) / 64;
            float n = tileFbm2(u, v, 2, 16, 3, 79);
            canvas.at(x, y) = scale(hexColour(0x141a26), 0.8f + 0.4f * n);
        }
    strokeRect(canvas, 1, 1, 255, 63, 3, hexColour(0x59606c));
    for (float x : {8.0f, 248.0f})
        for (float y : {8.0f, 56.0f}) fillCircle(canvas, x, y, 2.2f, hexColour(0x9aa2ad));

    TextStyle style;
    style.font = Font::SansBold;
    style.colour = hexColour(0xffe2a8);
    style.tracking = 0.08f;
    style.glow = hexColour(0xf0a030);
    style.glowRadius = 3;
    style.glowStrength = 1.6f;
    drawText(canvas, "vantor", 30, 12, 226, 52, style);
    return toImage(canvas);
}
