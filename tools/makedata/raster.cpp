// Canvas, shapes, blur and periodic value noise for the image generators.
// No global state; results depend only on the arguments.
#include "tools/makedata/raster.h"

#include <algorithm>
#include <cmath>

namespace {
float overlap(float a0, float a1, float b0, float b1) {
    return std::max(0.0f, std::min(a1, b1) - std::max(a0, b0));
}

// Blends over the pixel with alpha capped at 1; zero or negative alpha returns early, so pixels a
// shape does not reach stay untouched.
void paint(Canvas& canvas, int x, int y, Rgb colour, float alpha) {
    if (alpha <= 0) return;
    Rgb& p = canvas.at(x, y);
    p = mix(p, colour, std::min(alpha, 1.0f));
}

// One box pass along rows (dx = 1) or columns; the source is read with zero outside.
Mask boxPass(const Mask& in, int radius, bool alongRows) {
    // The output keeps the input's size, and each value is the mean of 2 * radius + 1 neighbours.
    // The running sum makes each line cost O(length) whatever the radius.
    Mask out = makeMask(in.width, in.height);
    float norm = 1.0f / float(2 * radius + 1);
    int lines = alongRows ? in.height : in.width, length = alongRows ? in.width : in.height;
    for (int line = 0; line < lines; ++line) {
        float sum = 0;
        auto src = [&](int i) { return alongRows ? in.get(i, line) : in.get(line, i); };
        // Primes the window for position 0; samples before the start read as 0 through Mask::get.
        for (int i = -radius; i <= radius; ++i) sum += src(i);
        for (int i = 0; i < length; ++i) {
            (alongRows ? out.at(i, line) : out.at(line, i)) = sum * norm;
            // Slides the window one step: adds the sample that enters and drops the one that
            // leaves.
            sum += src(i + radius + 1) - src(i - radius);
        }
    }
    return out;
}

// Non-negative modulo. C++ % keeps the dividend's sign, so -1 % 8 is -1, and this turns it into 7.
int wrap(int i, int n) {
    int m = i % n;
    return m < 0 ? m + n : m;
}

// Cubic 3t² - 2t³: it maps 0 to 0 and 1 to 1 with zero slope at both ends, so interpolated noise
// has no creases at cell borders.
float fade(float t) { return t * t * (3 - 2 * t); }
}  // namespace

// t is not clamped: 0 gives a, 1 gives b, and values outside 0..1 extrapolate.
Rgb mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scale(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }

// Each byte becomes a 0..1 channel; 0xff8000 gives (1, 128/255, 0).
Rgb hexColour(uint32_t rrggbb) {
    return {float((rrggbb >> 16) & 0xFF) / 255.0f, float((rrggbb >> 8) & 0xFF) / 255.0f,
            float(rrggbb & 0xFF) / 255.0f};
}

// Both sides are multiplied by unit. The first factor is size_t, so the pixel count is computed in
// size_t.
Canvas makeCanvas(int width, int height, Rgb fill, int unit) {
    return Canvas{width * unit, height * unit, unit,
                  std::vector<Rgb>(size_t(width) * unit * height * unit, fill)};
}

// At unit 1, pixel x maps to x. At unit 2, pixels 4 and 5 map to 1.75 and 2.25, evenly around base
// pixel 2.
float designCoord(const Canvas& canvas, int pixel) {
    return (float(pixel) + 0.5f) / float(canvas.unit) - 0.5f;
}

// Pixel 0 of 256 gives 0.5 / 256. Centres never reach 0 or 1 exactly.
float tileU(int pixel, int size) { return (float(pixel) + 0.5f) / float(size); }

// int() truncates: at unit 4, design 2.5 gives pixel 10.
int firstPixel(const Canvas& canvas, float design0) { return int(design0 * float(canvas.unit)); }

int endPixel(const Canvas& canvas, float design1) { return int(design1 * float(canvas.unit)); }

Mask makeMask(int width, int height) {
    return Mask{width, height, std::vector<float>(size_t(width) * height, 0.0f)};
}

PackImage toImage(const Canvas& canvas) {
    // Three bytes per pixel, in the canvas's row order. clamp01 clips out-of-range channels, and
    // lround rounds to nearest, so 0.5 becomes 127.5, which rounds to 128.
    PackImage image{canvas.width, canvas.height, std::vector<uint8_t>(canvas.px.size() * 3)};
    for (size_t i = 0; i < canvas.px.size(); ++i) {
        const Rgb& p = canvas.px[i];
        image.rgb[i * 3 + 0] = uint8_t(std::lround(clamp01(p.r) * 255.0f));
        image.rgb[i * 3 + 1] = uint8_t(std::lround(clamp01(p.g) * 255.0f));
        image.rgb[i * 3 + 2] = uint8_t(std::lround(clamp01(p.b) * 255.0f));
    }
    return image;
}

// Each pixel's weight is its row overlap times its column overlap, so edge pixels get fractional
// cover. For example, x0 = 1.25 at unit 1 gives column 1 a cover of 0.75. ceil can include a
// column or row with zero overlap, which paint then skips.
void fillRect(Canvas& canvas, float x0, float y0, float x1, float y1, Rgb colour, float alpha) {
    const float unit = float(canvas.unit);
    x0 *= unit, y0 *= unit, x1 *= unit, y1 *= unit;
    int xa = std::max(0, int(std::floor(x0))), xb = std::min(canvas.width - 1, int(std::ceil(x1)));
    int ya = std::max(0, int(std::floor(y0))), yb = std::min(canvas.height - 1, int(std::ceil(y1)));
    for (int y = ya; y <= yb; ++y) {
        float cy = overlap(float(y), float(y + 1), y0, y1);
        for (int x = xa; x <= xb; ++x)
            paint(canvas, x, y, colour, alpha * cy * overlap(float(x), float(x + 1), x0, x1));
    }
}

// The top and bottom bands span the full width, and the side bands fill only between them. No
// pixel is painted twice, so corners are not darkened by double blending when alpha is below 1.
void strokeRect(Canvas& canvas, float x0, float y0, float x1, float y1, float width, Rgb colour,
                float alpha) {
    fillRect(canvas, x0, y0, x1, y0 + width, colour, alpha);
    fillRect(canvas, x0, y1 - width, x1, y1, colour, alpha);
    fillRect(canvas, x0, y0 + width, x0 + width, y1 - width, colour, alpha);
    fillRect(canvas, x1 - width, y0 + width, x1, y1 - width, colour, alpha);
}

void fillCircle(Canvas& canvas, float cx, float cy, float radius, Rgb colour, float alpha) {
    // Ring centre r/2 - 0.5 and width r + 1 give an outer edge at r and an inner edge at -1 (times
    // unit). The inner ramp is then always 1 and the disc is solid; r = 4 gives centre 1.5 and
    // width 5.
    strokeCircle(canvas, cx, cy, radius / 2 - 0.5f, radius + 1, colour, alpha);  // inner edge below 0
}

void strokeCircle(Canvas& canvas, float cx, float cy, float radius, float width, Rgb colour,
                  float alpha) {
    const float unit = float(canvas.unit);
    cx *= unit, cy *= unit, radius *= unit, width *= unit;
    // Coverage is the product of two one-pixel ramps centred on the edges. A pixel whose centre
    // lies at least half a pixel inside both edges is fully covered.
    float outer = radius + width / 2, inner = radius - width / 2;
    // The bounding box is padded by one pixel so the anti-aliased rim is included.
    int xa = std::max(0, int(cx - outer - 1)), xb = std::min(canvas.width - 1, int(cx + outer + 1));
    int ya = std::max(0, int(cy - outer - 1)), yb = std::min(canvas.height - 1, int(cy + outer + 1));
    for (int y = ya; y <= yb; ++y)
        for (int x = xa; x <= xb; ++x) {
            float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
            float cover = clamp01(outer - d + 0.5f) * clamp01(d - inner + 0.5f);
            paint(canvas, x, y, colour, alpha * cover);
        }
}

void verticalGradient(Canvas& canvas, Rgb top, Rgb bottom) {
    for (int y = 0; y < canvas.height; ++y) {
        // Sampled at row centres, so neither end colour is reached exactly: height 2 gives t =
        // 0.25 and 0.75.
        Rgb c = mix(top, bottom, (float(y) + 0.5f) / float(canvas.height));
        for (int x = 0; x < canvas.width; ++x) canvas.at(x, y) = c;
    }
}

// The mask is placed in pixels, not design units; mask pixels falling outside the canvas are
// skipped.
void blendMask(Canvas& canvas, const Mask& mask, int x, int y, Rgb colour, float alpha) {
    for (int my = 0; my < mask.height; ++my)
        for (int mx = 0; mx < mask.width; ++mx) {
            int cx = x + mx, cy = y + my;
            if (cx < 0 || cy < 0 || cx >= canvas.width || cy >= canvas.height) continue;
            paint(canvas, cx, cy, colour, alpha * mask.get(mx, my));
        }
}

// Adds without clamping, so overlapping glows accumulate above 1 until toImage clips them.
void addMask(Canvas& canvas, const Mask& mask, int x, int y, Rgb colour, float strength) {
    for (int my = 0; my < mask.height; ++my)
        for (int mx = 0; mx < mask.width; ++mx) {
            int cx = x + mx, cy = y + my;
            if (cx < 0 || cy < 0 || cx >= canvas.width || cy >= canvas.height) continue;
            float k = strength * mask.get(mx, my);
            Rgb& p = canvas.at(cx, cy);
            p = {p.r + colour.r * k, p.g + colour.g * k, p.b + colour.b * k};
        }
}

Mask blurMask(const Mask& mask, int radius) {
    // Each of the three passes widens support by radius on every side, so padding by 3 * radius
    // keeps the blur unclipped. The result's top-left corresponds to (-grow, -grow) of the input:
    // a 10x10 mask with radius 2 comes back 22x22.
    int grow = 3 * radius;
    Mask padded = makeMask(mask.width + 2 * grow, mask.height + 2 * grow);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) padded.at(x + grow, y + grow) = mask.get(x, y);
    for (int pass = 0; pass < 3; ++pass)
        padded = boxPass(boxPass(padded, radius, true), radius, false);
    return padded;
}

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// A reversed edge pair gives a falling ramp: smoothstep(1, 0, 0.25) is fade(0.75).
float smoothstep(float edge0, float edge1, float v) {
    return fade(clamp01((v - edge0) / (edge1 - edge0)));
}

uint32_t hash3(uint32_t x, uint32_t y, uint32_t seed) {
    // Coordinates and seed are multiplied by odd constants and xored, then the shift and multiply
    // rounds spread every input bit. Unsigned overflow wraps mod 2^32, so results are well
    // defined.
    uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

float hashUnit(uint32_t x, uint32_t y, uint32_t seed) {
    // The top 24 bits fit a float mantissa exactly, giving [0, 1); the maximum is (2^24 - 1) /
    // 2^24.
    return float(hash3(x, y, seed) >> 8) / float(1u << 24);
}

float tileNoise(float u, float v, int cellsU, int cellsV, uint32_t seed) {
    float fu = u * float(cellsU), fv = v * float(cellsV);
    int iu = int(std::floor(fu)), iv = int(std::floor(fv));
    float tu = fade(fu - float(iu)), tv = fade(fv - float(iv));
    auto corner = [&](int du, int dv) {
        // Lattice indices wrap, so the corner at cell cellsU is the same as cell 0. With cellsU =
        // 8 and u = 0.99, iu is 7 and its right corner reuses the value at u = 0, which is what
        // makes the period 1.
        return hashUnit(uint32_t(wrap(iu + du, cellsU)), uint32_t(wrap(iv + dv, cellsV)), seed);
    };
    float top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * tu;
    float bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * tu;
    return top + (bottom - top) * tv;
}

float tileFbm(float u, float v, int cells, int octaves, uint32_t seed) {
    return tileFbm2(u, v, cells, cells, octaves, seed);
}

float tileFbm2(float u, float v, int cellsU, int cellsV, int octaves, uint32_t seed) {
    float sum = 0, weight = 0.5f, total = 0;
    for (int o = 0; o < octaves; ++o) {
        // Each octave doubles the lattice with the shift, halves its weight, and offsets the seed
        // so octaves are uncorrelated.
        sum += weight * tileNoise(u, v, cellsU << o, cellsV << o, seed + uint32_t(o) * 101u);
        total += weight;
        weight *= 0.5f;
    }
    // Dividing by the weights used keeps the result in 0..1; 3 octaves have total 0.875.
    return sum / total;
}
