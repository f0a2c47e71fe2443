// The contact sheet: every image of a written pack, read back from its TGA file, scaled to fit
// a cell and labelled with its path, in one PNG, so the pack can be judged at a glance.
#include <cstdio>
#include <vector>

#include "tools/common/png_writer.h"
#include "tools/makedata/images.h"
#include "tools/makedata/text.h"

namespace {
// Eight cells per sheet row. Each cell is a 256-pixel square with a 22-pixel label strip under it
// and 12 pixels of gap around.
constexpr int kColumns = 8, kCell = 256, kGap = 12, kLabelHeight = 22;

bool readPackTga(const std::string& path, Canvas& canvas, std::string& error) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = path + ": cannot read";
        return false;
    }
    uint8_t header[18] = {};
    bool ok = std::fread(header, 1, 18, file) == 18;
    // Width and height are little-endian 16-bit values at header bytes 12 to 15. Pixels are read
    // straight after the 18-byte header at 3 bytes each, which matches the layout writeTgaFile
    // produces.
    int width = header[12] | header[13] << 8, height = header[14] | header[15] << 8;
    // When the header read fails the buffer stays empty, and `ok` keeps the pixel read from
    // running.
    std::vector<uint8_t> pixels(ok ? size_t(width) * height * 3 : 0);
    ok = ok && std::fread(pixels.data(), 1, pixels.size(), file) == pixels.size();
    std::fclose(file);
    if (!ok) {
        error = path + ": short TGA file";
        return false;
    }
    canvas = makeCanvas(width, height, Rgb{0, 0, 0});
    for (int y = 0; y < height; ++y)  // stored bottom row first, blue-green-red
        for (int x = 0; x < width; ++x) {
            // Canvas row 0 comes from the file's last stored row, and the B, G, R bytes are
            // swapped back into R, G, B.
            const uint8_t* p = &pixels[(size_t(height - 1 - y) * width + x) * 3];
            canvas.at(x, y) = {p[2] / 255.0f, p[1] / 255.0f, p[0] / 255.0f};
        }
    return true;
}

// Box-filtered down (or pixel-repeated up) to fit a cell, placed at its top-left corner.
void placeImage(Canvas& sheet, const Canvas& image, int left, int top) {
    int longest = image.width > image.height ? image.width : image.height;
    // The scale fits the longer side to the cell but never more than doubles. A 64x64 image gives
    // 4, capped to 2, so it is drawn 128x128; a 512x256 image gives 0.5, so it is drawn 256x128.
    float factor = float(kCell) / float(longest);
    if (factor > 2) factor = 2;
    int w = int(float(image.width) * factor), h = int(float(image.height) * factor);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Each output pixel averages the source block [x0, x1) x [y0, y1). At factor 0.5 that
            // is a 2x2 block. When enlarging, the block can come out empty, so it is widened to
            // one source pixel, which repeats that pixel.
            int x0 = int(float(x) / factor), x1 = int(float(x + 1) / factor);
            int y0 = int(float(y) / factor), y1 = int(float(y + 1) / factor);
            if (x1 <= x0) x1 = x0 + 1;
            if (y1 <= y0) y1 = y0 + 1;
            Rgb sum{0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const Rgb& p = image.px[size_t(sy) * image.width + sx];
                    sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b};
                }
            sheet.at(left + x, top + y) = scale(sum, 1.0f / float((x1 - x0) * (y1 - y0)));
        }
}

}  // namespace

bool writeContactSheet(const std::string& outDir, const std::string& pngPath, std::string& error) {
    // Fonts must be open before any label is measured or painted.
    if (!openFonts(error)) return false;
    // Rows are rounded up. The 50 table rows give 7 sheet rows, making the sheet 8*268+12 = 2156
    // by 7*290+12 = 2042 pixels.
    int rows = (kPackImageCount + kColumns - 1) / kColumns;
    Canvas sheet = makeCanvas(kColumns * (kCell + kGap) + kGap,
                              rows * (kCell + kLabelHeight + kGap) + kGap, hexColour(0x202428));
    TextStyle label;
    label.font = Font::Sans;
    label.colour = hexColour(0xdde3ea);
    for (int i = 0; i < kPackImageCount; ++i) {
        int left = kGap + (i % kColumns) * (kCell + kGap);
        int top = kGap + (i / kColumns) * (kCell + kLabelHeight + kGap);
        Canvas image;
        if (!readPackTga(packFilePath(outDir, kPackImages[i].path), image, error)) return false;
        // A black square backs each cell, so images smaller than the cell sit on black rather than
        // on the sheet colour.
        fillRect(sheet, float(left), float(top), float(left + kCell), float(top + kCell),
                 Rgb{0, 0, 0});
        placeImage(sheet, image, left, top);
        // With an empty outDir, packFilePath turns "data//credits//particle.tga" into
        // "/credits/particle.tga". substr(1) drops the leading slash.
        std::string name = packFilePath("", kPackImages[i].path).substr(1);
        name += "  " + std::to_string(image.width) + "x" + std::to_string(image.height);
        Mask ink = textMaskAtSize(name.c_str(), 13, label);
        if (ink.width > kCell)  // long paths with the sizes of a scaled pack: fit the cell
            ink = textMask(name.c_str(), float(kCell), float(kLabelHeight), label);
        paintText(sheet, ink, left + 2, top + kCell + 5, label);
    }
    PackImage image = toImage(sheet);
    // The sheet canvas runs top row first, so no flip is asked for.
    return writePngRgb(pngPath, image.width, image.height, image.rgb.data(), false, error);
}
