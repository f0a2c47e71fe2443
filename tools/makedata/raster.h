// Drawing helpers of the data pack's image generators: a float RGB canvas, shapes, blur and
// a small deterministic noise whose lattice wraps, so tiles built from it repeat without a seam.
// Everything here is pure arithmetic on fixed inputs: the same call gives the same pixels.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/makedata/pack.h"

struct Rgb {
    float r, g, b;
};

Rgb mix(Rgb a, Rgb b, float t);
Rgb scale(Rgb c, float k);
Rgb hexColour(uint32_t rrggbb);

// Linear RGB in 0..1 (values above 1 are clipped only when the canvas is turned into bytes).
// A canvas is laid out in design units, the pixels of the base pack; `unit` pixels make one
// (1, 2 or 4), so the same drawing gives a sharper image at a larger scale. width, height,
// at() and masks are in pixels; shapes and text boxes take design units.
struct Canvas {
    int width = 0, height = 0;
    int unit = 1;
    std::vector<Rgb> px;
    Rgb& at(int x, int y) { return px[size_t(y) * width + x]; }
};

// One float per pixel: glyph coverage, glow, any 0..1 weight.
struct Mask {
    int width = 0, height = 0;
    std::vector<float> a;
    float& at(int x, int y) { return a[size_t(y) * width + x]; }
    float get(int x, int y) const {
        return (x < 0 || y < 0 || x >= width || y >= height) ? 0.0f : a[size_t(y) * width + x];
    }
};

// A canvas of width x height design units, `unit` pixels each.
Canvas makeCanvas(int width, int height, Rgb fill, int unit = 1);
Mask makeMask(int width, int height);
PackImage toImage(const Canvas& canvas);

// The design coordinate of a pixel's row or column, on the base pack's pixel grid: pixel x
// at unit 1, the pixels that share a base pixel spread evenly around it at larger units.
float designCoord(const Canvas& canvas, int pixel);
// A pixel's centre in tile units (0..1 across `size` pixels), for periodic patterns.
float tileU(int pixel, int size);
// The pixels of the span design0..design1 (design units): [first, end).
int firstPixel(const Canvas& canvas, float design0);
int endPixel(const Canvas& canvas, float design1);

// Shapes in design units (x right, y down); edges are anti-aliased over one pixel.
void fillRect(Canvas& canvas, float x0, float y0, float x1, float y1, Rgb colour, float alpha = 1);
void strokeRect(Canvas& canvas, float x0, float y0, float x1, float y1, float width, Rgb colour,
                float alpha = 1);
void fillCircle(Canvas& canvas, float cx, float cy, float radius, Rgb colour, float alpha = 1);
void strokeCircle(Canvas& canvas, float cx, float cy, float radius, float width, Rgb colour,
                  float alpha = 1);
void verticalGradient(Canvas& canvas, Rgb top, Rgb bottom);

// Paints `colour` through a mask placed with its top-left at pixel (x, y): blended (over) or
// added.
void blendMask(Canvas& canvas, const Mask& mask, int x, int y, Rgb colour, float alpha = 1);
void addMask(Canvas& canvas, const Mask& mask, int x, int y, Rgb colour, float strength = 1);

// Approximate Gaussian blur (three box passes); the mask grows by 3 * radius on every side.
Mask blurMask(const Mask& mask, int radius);

float clamp01(float v);
float smoothstep(float edge0, float edge1, float v);

// Deterministic hashing and noise. `cells` is the lattice size across one tile: noise at
// (u, v) with u, v in tile units (0..1 is one tile) repeats with period 1 in both directions.
uint32_t hash3(uint32_t x, uint32_t y, uint32_t seed);
float hashUnit(uint32_t x, uint32_t y, uint32_t seed);  // 0..1
float tileNoise(float u, float v, int cellsU, int cellsV, uint32_t seed);
float tileFbm(float u, float v, int cells, int octaves, uint32_t seed);
// Stretched fbm: lattice cellsU by cellsV for the first octave (grain, streaks).
float tileFbm2(float u, float v, int cellsU, int cellsV, int octaves, uint32_t seed);
