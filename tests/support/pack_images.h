// Checks on the images of a data pack folder, shared by the pack tests: reading one image by
// the show's path, and whether the pack's repeating tiles show a seam where they wrap.
#pragma once
#include <string>

#include "assets/tga.h"

// The image the show names `showPath` ("data//city//ut1.tga") in the pack folder `root`;
// a failed read fails the test and gives an empty image.
TgaImage readPackImage(const std::string& root, const char* showPath);
// Every tile the show repeats (facades, road, woods, marble, wall, tunnel, swirl, sphere) steps
// across its wrap edges like between any two neighbouring rows or columns.
void expectRepeatingTilesSeamless(const std::string& root);
