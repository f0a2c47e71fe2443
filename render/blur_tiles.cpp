// Finds the frame tiles a zoom blur can light: the capture's lit texels are counted per 8x8
// cell into a summed table, and a 16x16 frame tile is needed when some layer's texel footprint
// over the tile (with a texel to spare on every side) holds a lit cell. Needed tiles are merged
// into horizontal runs and runs of the same extent in consecutive rows into one rectangle.
#include "render/blur_tiles.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kTile = 16;  // frame pixels; matches the rasteriser's block size
constexpr int kCell = 8;   // capture texels

// sums[y * (cells + 1) + x] counts the lit cells in [0, x) x [0, y).
struct LitCells {
    int cells;
    std::vector<int> sums;
};

LitCells findLitCells(const uint8_t* capture, int edge) {
    LitCells lit{(edge + kCell - 1) / kCell, {}};
    const int cells = lit.cells, stride = cells + 1;
    std::vector<uint8_t> any(size_t(cells) * cells, 0);
    for (int y = 0; y < edge; ++y) {
        const uint8_t* row = capture + size_t(y) * edge * 4;
        uint8_t* cellRow = any.data() + size_t(y / kCell) * cells;
        for (int x = 0; x < edge; ++x)
            if (row[4 * x] | row[4 * x + 1] | row[4 * x + 2]) cellRow[x / kCell] = 1;
    }
    lit.sums.assign(size_t(stride) * stride, 0);
    for (int y = 0; y < cells; ++y)
        for (int x = 0; x < cells; ++x)
            lit.sums[(y + 1) * stride + x + 1] = any[y * cells + x] + lit.sums[y * stride + x + 1] +
                                                 lit.sums[(y + 1) * stride + x] -
                                                 lit.sums[y * stride + x];
    return lit;
}

// A run of cells [first, end).
struct CellSpan {
    int first, end;
};

// The cells holding texels [low, high] of an axis that repeats every `edge` texels: one span,
// or two when the range crosses the border.
int wrapTexels(int low, int high, int edge, int cells, CellSpan spans[2]) {
    if (high - low + 1 >= edge) {
        spans[0] = {0, cells};
        return 1;
    }
    low = ((low % edge) + edge) % edge;
    high = ((high % edge) + edge) % edge;
    if (low <= high) {
        spans[0] = {low / kCell, high / kCell + 1};
        return 1;
    }
    spans[0] = {low / kCell, cells};
    spans[1] = {0, high / kCell + 1};
    return 2;
}

// Texels a layer reads for frame pixels first..last of an axis `size` pixels long: the
// bilinear pair around each sample point, widened by one texel each side for rounding.
void layerTexels(float inset, int first, int last, int size, int edge, int& low, int& high) {
    const double from = inset, to = 1.0f - inset;
    auto texel = [&](int pixel) { return (from + (to - from) * (pixel + 0.5) / size) * edge - 0.5; };
    low = int(std::floor(texel(first))) - 1;
    high = int(std::floor(texel(last))) + 2;
}

bool anyLit(const LitCells& lit, CellSpan xs, CellSpan ys) {
    const int stride = lit.cells + 1;
    return lit.sums[ys.end * stride + xs.end] - lit.sums[ys.first * stride + xs.end] -
               lit.sums[ys.end * stride + xs.first] + lit.sums[ys.first * stride + xs.first] >
           0;
}

bool tileNeeded(const LitCells& lit, int edge, const float* insets, int layers, BlurFrame frame,
                int tileX, int tileY) {
    const int x0 = tileX * kTile, x1 = std::min(frame.width, x0 + kTile) - 1;
    const int y0 = tileY * kTile, y1 = std::min(frame.height, y0 + kTile) - 1;
    for (int i = 0; i < layers; ++i) {
        int low, high;
        CellSpan xs[2], ys[2];
        layerTexels(insets[i], x0, x1, frame.width, edge, low, high);
        int xCount = wrapTexels(low, high, edge, lit.cells, xs);
        layerTexels(insets[i], y0, y1, frame.height, edge, low, high);
        int yCount = wrapTexels(low, high, edge, lit.cells, ys);
        for (int a = 0; a < xCount; ++a)
            for (int b = 0; b < yCount; ++b)
                if (anyLit(lit, xs[a], ys[b])) return true;
    }
    return false;
}
}  // namespace

std::vector<ScreenRect> blurRects(const uint8_t* capture, int edge, const float* insets,
                                  int layers, BlurFrame frame) {
    const LitCells lit = findLitCells(capture, edge);
    const int tilesX = (frame.width + kTile - 1) / kTile, tilesY = (frame.height + kTile - 1) / kTile;
    std::vector<ScreenRect> rects;
    std::vector<size_t> above, here;  // rectangles that reach the previous / this tile row
    for (int ty = 0; ty < tilesY; ++ty) {
        const int y = ty * kTile, rowHeight = std::min(frame.height, y + kTile) - y;
        here.clear();
        for (int tx = 0; tx < tilesX;) {
            if (!tileNeeded(lit, edge, insets, layers, frame, tx, ty)) {
                ++tx;
                continue;
            }
            int end = tx + 1;
            while (end < tilesX && tileNeeded(lit, edge, insets, layers, frame, end, ty)) ++end;
            const int x = tx * kTile, width = std::min(frame.width, end * kTile) - x;
            auto same = std::find_if(above.begin(), above.end(), [&](size_t r) {
                return rects[r].x == x && rects[r].width == width;
            });
            if (same != above.end()) {
                rects[*same].height += rowHeight;
                here.push_back(*same);
            } else {
                rects.push_back({x, y, width, rowHeight});
                here.push_back(rects.size() - 1);
            }
            tx = end;
        }
        above.swap(here);
    }
    return rects;
}
