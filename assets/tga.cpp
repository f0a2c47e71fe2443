// Placeholder until this part is built.
#include "assets/tga.h"

bool parseTga(const uint8_t*, size_t, TgaImage&, std::string& p) { p = "todo"; return false; }
bool readTga(const std::string&, TgaImage&, std::string& e) { e = "todo"; return false; }
uint16_t uploadTexture(const uint8_t*, uint16_t, uint16_t) { return 0; }
bool loadTexture(const std::string&, uint32_t&, std::string& e) { e = "todo"; return false; }
