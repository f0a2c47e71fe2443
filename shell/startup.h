// The start-up steps shared by the player and the offline renderer: settings, textures and
// the particle field, each reporting failure with a message that names the file.
#pragma once
#include <string>

bool loadShowSettings(std::string& error);
bool loadLoadingImage(std::string& error);
bool loadShowTextures(std::string& error);  // the 49 images (the loading image excluded)
void initShowParticles();
