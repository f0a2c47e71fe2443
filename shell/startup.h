// The start-up steps shared by the player and the offline renderer: settings, textures and
// the particle field, each reporting failure with a message that names the file.
#pragma once
#include <cstdint>
#include <string>

bool loadShowSettings(std::string& error);
bool loadLoadingImage(std::string& error);
bool loadShowTextures(std::string& error);  // the 49 images (the loading image excluded)
void initShowParticles();
// The GL texture that show image i (an index into kShowImagePaths) was loaded into: the
// handle its variable or table slot holds.
uint32_t showImageTexture(int i);
void setShowImageTexture(int i, uint32_t handle);
