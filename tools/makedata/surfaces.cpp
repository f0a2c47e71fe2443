// Seamless surfaces: the tunnel's tech panels, the sphere skin and the room's swirl. Each is a
// periodic function of the tile coordinates, so it repeats (and wraps round) without a seam.
#include <cmath>

#include "tools/makedata/images.h"
#include "tools/makedata/raster.h"

namespace {
constexpr int kTile = 256;
const float kPi = 3.14159265f;

Rgb palette(const Rgb* stops, int count, float t) {
    t = clamp01(t) * float(count - 1);
    int i = int(t);
    if (i >= count - 1) return stops[count - 1];
    return mix(stops[i], stops[i + 1], t - float(i));
}

enum class Panel { Plain, Vent, LightStrip, Hazard };

// The tunnel texture is stretched about seventeen times more around the tunnel (t, image
// rows) than along it (s, columns): two panels along, twelve around.
Panel panelKind(int column, int row) {
    uint32_t h = hash3(uint32_t(column), uint32_t(row), 501) % 10;
    return h < 4 ? Panel::Plain : h < 7 ? Panel::Vent : h < 9 ? Panel::LightStrip : Panel::Hazard;
}

Rgb tunnelPixel(int x, int y, int tile) {
    const int columns = 2, rows = 12;
    float fx = tileU(x, tile) * columns, fy = tileU(y, tile) * rows;
    int column = int(fx), row = int(fy);
    float px = fx - float(column), py = fy - float(row);  // position inside the panel, 0..1
    float grime = tileFbm(tileU(x, tile), tileU(y, tile), 8, 4, 503);
    Rgb c = scale(hexColour(0x56677a), 0.8f + 0.35f * grime);
    switch (panelKind(column, row)) {
        case Panel::Vent:
            if (px > 0.12f && px < 0.88f && py > 0.2f && py < 0.8f)
                c = scale(c, std::fmod(py * 30, 1.0f) < 0.5f ? 0.35f : 0.8f);
            break;
        case Panel::LightStrip:
            if (py > 0.38f && py < 0.62f) c = mix(hexColour(0x7ff0f0), hexColour(0x1e9aa8), std::fabs(py - 0.5f) * 8);
            break;
        case Panel::Hazard:
            if (px > 0.7f) c = (std::fmod(py * 4 + px * 6, 1.0f) < 0.5f) ? hexColour(0xf0a030) : hexColour(0x1a1a1a);
            break;
        case Panel::Plain: break;
    }
    float bevelTop = 1 - smoothstep(0.0f, 0.08f, py), bevelBottom = smoothstep(0.92f, 1.0f, py);
    c = scale(c, 1 + 0.35f * bevelTop - 0.45f * bevelBottom);
    bool rivet = (px < 0.06f || px > 0.94f) && std::fabs(py - 0.5f) > 0.3f && std::fabs(py - 0.5f) < 0.38f;
    if (rivet) c = hexColour(0xb4bcc8);
    // Glowing seams between the rings of panels (around the tunnel, at s = 0 and 0.5).
    float seam = std::fmin(px, 1 - px) * kTile / columns;  // base pixels to the nearest seam
    float glow = std::exp(-seam * seam / 6.0f);
    c = mix(c, Rgb{0.05f, 0.07f, 0.09f}, smoothstep(3.0f, 0.0f, seam) * 0.3f);
    c = {c.r + 0.2f * glow, c.g + 0.85f * glow, c.b + 0.95f * glow};
    float groove = std::fmin(py, 1 - py) * kTile / rows;
    if (groove < 1.0f) c = scale(c, 0.35f);
    return c;
}
}  // namespace

PackImage makeTunnelPanels(int, int zoom) {
    Canvas canvas = makeCanvas(kTile, kTile, Rgb{0, 0, 0}, zoom);
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) canvas.at(x, y) = tunnelPixel(x, y, canvas.width);
    return toImage(canvas);
}

// Banded like a gas giant, turbulent near the equator, one calm colour at both poles.
PackImage makeSphereSkin(int, int zoom) {
    static const Rgb kBands[] = {hexColour(0x0b1a3a), hexColour(0x1e6f7a), hexColour(0xd8c89a),
                                 hexColour(0xf0a030), hexColour(0x8a3a20), hexColour(0x1e6f7a),
                                 hexColour(0x0b1a3a)};
    const Rgb pole = hexColour(0x16365a);
    Canvas canvas = makeCanvas(kTile, kTile, Rgb{0, 0, 0}, zoom);
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            float u = tileU(x, canvas.width), v = tileU(y, canvas.height);
            float calm = smoothstep(0.0f, 0.22f, v) * smoothstep(1.0f, 0.78f, v);
            float turbulence = tileFbm2(u, v, 4, 8, 5, 511) - 0.5f;
            float band = v * 3 + calm * (0.45f * turbulence + 0.04f * std::sin(2 * kPi * 3 * u));
            float phase = band - std::floor(band);
            Rgb c = palette(kBands, 7, phase);
            c = scale(c, 0.85f + 0.3f * tileFbm(u, v, 16, 3, 513) * calm);
            canvas.at(x, y) = mix(pole, c, calm);
        }
    return toImage(canvas);
}

// Stripes carried round by a periodic field of four counter-rotating vortices; the stripes and
// the flow both repeat with the tile, so the result does too.
PackImage makeSwirl(int, int zoom) {
    static const Rgb kSwirlColours[] = {hexColour(0x0b1a3a), hexColour(0x1e6f7a),
                                        hexColour(0x8fd0c8), hexColour(0xf0a030),
                                        hexColour(0x0b1a3a)};
    const int steps = 48;
    const float duration = 2.6f, dt = duration / steps;
    auto flow = [](float x, float y, float& vx, float& vy) {
        vx = std::sin(2 * kPi * x) * std::cos(2 * kPi * y);
        vy = -std::cos(2 * kPi * x) * std::sin(2 * kPi * y);
    };
    Canvas canvas = makeCanvas(kTile, kTile, Rgb{0, 0, 0}, zoom);
    for (int py = 0; py < canvas.height; ++py)
        for (int px = 0; px < canvas.width; ++px) {
            float x = tileU(px, canvas.width), y = tileU(py, canvas.height);
            for (int i = 0; i < steps; ++i) {  // trace back along the flow (midpoint steps)
                float vx, vy, mx, my;
                flow(x, y, vx, vy);
                flow(x - vx * dt / 2, y - vy * dt / 2, mx, my);
                x -= mx * dt;
                y -= my * dt;
            }
            float stripes = 0.5f + 0.5f * std::sin(2 * kPi * (3 * x + 2 * y));
            float detail = tileFbm(tileU(px, canvas.width), tileU(py, canvas.height), 8, 3, 521);
            Rgb c = palette(kSwirlColours, 5, stripes * 0.9f + 0.1f * detail);
            canvas.at(px, py) = scale(c, 0.9f + 0.2f * detail);
        }
    return toImage(canvas);
}
