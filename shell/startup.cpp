// Placeholder until this part is built.
#include "shell/startup.h"

bool loadShowSettings(std::string&) { return true; }
bool loadLoadingImage(std::string&) { return true; }
bool loadShowTextures(std::string&) { return true; }
void initShowParticles() {}
