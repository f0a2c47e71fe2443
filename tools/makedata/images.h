// The image generators of the data pack, one function per picture. A generator with a
// `variant` draws one member of a family (one title word, one wood species, one logo); `zoom`
// (1, 2 or 4) is how many pixels make one pixel of the base pack, across and down.
#pragma once
#include "tools/makedata/pack.h"

using ImageMaker = PackImage (*)(int variant, int zoom);

struct PackImageEntry {
    const char* path;  // as the show names it ("data//city//ut1.tga")
    ImageMaker make;
    int variant;
};

// Every image of the pack, the loading image first, then the show's in load order.
extern const PackImageEntry kPackImages[];
extern const int kPackImageCount;
// "data//city//ut1.tga" -> OUTDIR + "/city/ut1.tga"
std::string packFilePath(const std::string& outDir, const char* showPath);

// titles.cpp
PackImage makeTitleWord(int word, int zoom);
PackImage makeEndLetter(int letter, int zoom);
PackImage makeLoadingImage(int, int zoom);
// credits.cpp
PackImage makeParticle(int, int zoom);
PackImage makeCreditName(int name, int zoom);
PackImage makeCreditRole(int role, int zoom);
// city.cpp
PackImage makeOfficeTower(int, int zoom);
PackImage makeBrickApartments(int, int zoom);
PackImage makeGlassFacade(int, int zoom);
PackImage makeShopBlock(int, int zoom);
PackImage makeRoadLane(int, int zoom);
PackImage makeCrossing(int, int zoom);
PackImage makeLogoBoard(int, int zoom);
// office.cpp
PackImage makeWood(int species, int zoom);
PackImage makeMarble(int, int zoom);
PackImage makeBrushedIron(int, int zoom);
PackImage makeOfficeWall(int, int zoom);
PackImage makeCeilingTiles(int, int zoom);
// logos.cpp
PackImage makeGreetingLogo(int group, int zoom);
PackImage makeOwnLogo(int, int zoom);
// surfaces.cpp
PackImage makeTunnelPanels(int, int zoom);
PackImage makeSphereSkin(int, int zoom);
PackImage makeSwirl(int, int zoom);
