// The image generators of the data pack, one function per picture. A generator with a
// `variant` draws one member of a family (one title word, one wood species, one logo).
#pragma once
#include "tools/makedata/pack.h"

using ImageMaker = PackImage (*)(int variant);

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
PackImage makeTitleWord(int word);
PackImage makeEndLetter(int letter);
PackImage makeLoadingImage(int);
// credits.cpp
PackImage makeParticle(int);
PackImage makeCreditName(int name);
PackImage makeCreditRole(int role);
// city.cpp
PackImage makeOfficeTower(int);
PackImage makeBrickApartments(int);
PackImage makeGlassFacade(int);
PackImage makeShopBlock(int);
PackImage makeRoadLane(int);
PackImage makeCrossing(int);
PackImage makeLogoBoard(int);
// office.cpp
PackImage makeWood(int species);
PackImage makeMarble(int);
PackImage makeBrushedIron(int);
PackImage makeOfficeWall(int);
PackImage makeCeilingTiles(int);
// logos.cpp
PackImage makeGreetingLogo(int group);
PackImage makeOwnLogo(int);
// surfaces.cpp
PackImage makeTunnelPanels(int);
PackImage makeSphereSkin(int);
PackImage makeSwirl(int);
