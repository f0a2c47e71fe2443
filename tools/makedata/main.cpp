// ostrel_makedata OUTDIR [--contact-sheet FILE.png]: writes the whole data pack into OUTDIR.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/makedata/pack.h"

namespace {
int usage() {
    std::fprintf(stderr, "usage: ostrel_makedata OUTDIR [--contact-sheet FILE.png]\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    std::string outDir, contactSheet;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--contact-sheet") == 0 && i + 1 < argc) {
            contactSheet = argv[++i];
        } else if (argv[i][0] == '-' || !outDir.empty()) {
            return usage();
        } else {
            outDir = argv[i];
        }
    }
    if (outDir.empty()) return usage();

    std::string error;
    bool ok = writeImages(outDir, error) && writeMeshes(outDir, error) &&
              writeSettings(outDir, error) && writeMusic(outDir, error);
    if (ok && !contactSheet.empty()) ok = writeContactSheet(outDir, contactSheet, error);
    if (!ok) {
        std::fprintf(stderr, "ostrel_makedata: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
