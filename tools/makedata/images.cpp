// Which generator draws which file of the pack, and the writer that runs them all.
// Every path the show loads must have a row here; a missing row is reported by name.
#include "tools/makedata/images.h"

#include <cstring>

#include "assets/packfiles.h"
#include "tools/makedata/text.h"

// Each row pairs a path, spelled as the show loads it with doubled slashes, with its generator and
// the variant passed as the generator's first argument. For example, makeCreditRole 0 to 4 index
// its role names. Row order also sets the cell order on the contact sheet.
const PackImageEntry kPackImages[] = {
    {"data//loading.tga", makeLoadingImage, 0},
    {"data//credits//particle.tga", makeParticle, 0},
    {"data//credits//merik.tga", makeCreditName, 0},
    {"data//credits//cod.tga", makeCreditRole, 0},
    {"data//credits//gfx.tga", makeCreditRole, 1},
    {"data//credits//mdl.tga", makeCreditRole, 2},
    {"data//credits//tolan.tga", makeCreditName, 1},
    {"data//credits//sync.tga", makeCreditRole, 3},
    {"data//credits//orn.tga", makeCreditName, 2},
    {"data//credits//zik.tga", makeCreditRole, 4},
    {"data//fin//end_f.tga", makeEndLetter, 0},
    {"data//fin//end_i.tga", makeEndLetter, 1},
    {"data//fin//end_n.tga", makeEndLetter, 2},
    {"data//city//ablak1.tga", makeOfficeTower, 0},
    {"data//city//ablak2.tga", makeBrickApartments, 0},
    {"data//city//ut1.tga", makeRoadLane, 0},
    {"data//city//keresztezodes1.tga", makeCrossing, 0},
    {"data//city//vantor1.tga", makeLogoBoard, 0},
    {"data//city//tex1.tga", makeGlassFacade, 0},
    {"data//city//tex2.tga", makeShopBlock, 0},
    {"data//text//vantor1.tga", makeTitleWord, 0},
    {"data//text//demo.tga", makeTitleWord, 1},
    {"data//text//for.tga", makeTitleWord, 2},
    {"data//text//sorvic.tga", makeTitleWord, 3},
    {"data//text//ostrel.tga", makeTitleWord, 4},
    {"data//tunnel1//tunnel4.tga", makeTunnelPanels, 0},
    {"data//greetz//office//fa3.tga", makeWood, 0},
    {"data//greetz//office//fa2.tga", makeWood, 1},
    {"data//greetz//office//marvany3.tga", makeMarble, 0},
    {"data//greetz//office//vas1.tga", makeBrushedIron, 0},
    {"data//greetz//office//fa1.tga", makeWood, 2},
    {"data//greetz//office//irodahaz_fal1.tga", makeOfficeWall, 0},
    {"data//greetz//office//plafon1.tga", makeCeilingTiles, 0},
    {"data//greetz//aurelid.tga", makeGreetingLogo, 0},
    {"data//greetz//bitmoss.tga", makeGreetingLogo, 1},
    {"data//greetz//cobalto.tga", makeGreetingLogo, 2},
    {"data//greetz//driftwood.tga", makeGreetingLogo, 3},
    {"data//greetz//embervale.tga", makeGreetingLogo, 4},
    {"data//greetz//fjordline.tga", makeGreetingLogo, 5},
    {"data//greetz//glasshaus.tga", makeGreetingLogo, 6},
    {"data//greetz//hexmoor.tga", makeGreetingLogo, 7},
    {"data//greetz//ironlace.tga", makeGreetingLogo, 8},
    {"data//greetz//junipra.tga", makeGreetingLogo, 9},
    {"data//greetz//kaleidon.tga", makeGreetingLogo, 10},
    {"data//greetz//lumenkey.tga", makeGreetingLogo, 11},
    {"data//greetz//mirrowen.tga", makeGreetingLogo, 12},
    {"data//greetz//nocturna.tga", makeGreetingLogo, 13},
    {"data//greetz//ostrel.tga", makeOwnLogo, 0},
    {"data//object//sphere1.tga", makeSphereSkin, 0},
    {"data//object//swirl1.tga", makeSwirl, 0},
};
// Derived from the array itself, so adding a row updates the count (50 rows here).
const int kPackImageCount = sizeof(kPackImages) / sizeof(kPackImages[0]);

// The first four characters are skipped unconditionally as "data", and each "//" collapses to "/".
// No separator is added after outDir; the path's first "/" supplies it. For example, "out" with
// "data//city//ut1.tga" gives "out/city/ut1.tga".
std::string packFilePath(const std::string& outDir, const char* showPath) {
    std::string path = outDir;
    for (const char* c = showPath + 4; *c; ++c)  // after "data"
        if (!(*c == '/' && c[1] == '/')) path += *c;
    return path;
}

namespace {
// A linear search by exact string match that returns the first hit. If a path appeared twice, the
// later row would never be used.
const PackImageEntry* findEntry(const char* showPath) {
    for (const PackImageEntry& entry : kPackImages)
        if (std::strcmp(entry.path, showPath) == 0) return &entry;
    return nullptr;
}

// A generator runs only once its row is found. A show path with no row fails with a message naming
// that path.
bool writeOne(const std::string& outDir, const char* showPath, int zoom, std::string& error) {
    const PackImageEntry* entry = findEntry(showPath);
    if (!entry) {
        error = std::string(showPath) + ": no generator draws this image";
        return false;
    }
    // The generator's image goes to writeTgaFile, whose writer creates missing folders before
    // opening the file.
    return writeTgaFile(packFilePath(outDir, showPath), entry->make(entry->variant, zoom), error);
}
}  // namespace

// Only the loading image and the paths in kShowImagePaths are drawn, and the first failure stops
// the run. Files written before the failure stay on disk. A table row whose path is in neither
// list is not written here.
bool writeImages(const std::string& outDir, int zoom, std::string& error) {
    // Fonts are opened once, before any generator that draws text runs.
    if (!openFonts(error)) return false;
    if (!writeOne(outDir, kLoadingImagePath, zoom, error)) return false;
    for (const char* path : kShowImagePaths)
        if (!writeOne(outDir, path, zoom, error)) return false;
    return true;
}
