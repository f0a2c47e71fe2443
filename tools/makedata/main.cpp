// ostrel_makedata OUTDIR [--scale N] [--images-only] [--contact-sheet FILE.png]: writes the
// whole data pack into OUTDIR, its images N (1, 2 or 4) times the base pack's width and height;
// with --images-only just the images (what a sharper pack beside the default one needs).
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/makedata/pack.h"

namespace {
const char* const kUsage =
    "usage: ostrel_makedata OUTDIR [--scale 1|2|4] [--images-only] [--contact-sheet FILE.png]\n";

int usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

int refuse(const std::string& problem) {
    std::fprintf(stderr, "ostrel_makedata: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

// The scale as the whole argument: "1", "2" or "4" and nothing else; 0 when it is not one.
int parseScale(const char* text) {
    for (int scale : {1, 2, 4})
        if (std::strcmp(text, std::to_string(scale).c_str()) == 0) return scale;
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    std::string outDir, contactSheet;
    int scale = 1;
    bool imagesOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--scale") == 0) {
            if (i + 1 >= argc) return refuse("--scale needs a value: 1, 2 or 4");
            scale = parseScale(argv[++i]);
            if (scale == 0)
                return refuse(std::string("--scale takes 1, 2 or 4, not '") + argv[i] + "'");
        } else if (std::strcmp(argv[i], "--images-only") == 0) {
            imagesOnly = true;
        } else if (std::strcmp(argv[i], "--contact-sheet") == 0 && i + 1 < argc) {
            contactSheet = argv[++i];
        } else if (argv[i][0] == '-' || !outDir.empty()) {
            return usage();
        } else {
            outDir = argv[i];
        }
    }
    if (outDir.empty()) return usage();

    std::string error;
    bool ok = writeImages(outDir, scale, error) &&
              (imagesOnly || (writeMeshes(outDir, error) && writeSettings(outDir, error) &&
                              writeMusic(outDir, error)));
    if (ok && !contactSheet.empty()) ok = writeContactSheet(outDir, contactSheet, error);
    if (!ok) {
        std::fprintf(stderr, "ostrel_makedata: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
