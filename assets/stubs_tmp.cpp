// Temporary: loaders not written yet.
#include "assets/objfile.h"
#include "assets/settings.h"
#include "assets/tga.h"
bool parseTga(const uint8_t*, size_t, TgaImage&, std::string& p) { p = "todo"; return false; }
bool readTga(const std::string&, TgaImage&, std::string& e) { e = "todo"; return false; }
// Returns 0 and makes no texture.
uint16_t uploadTexture(const uint8_t*, uint16_t, uint16_t) { return 0; }
bool loadTexture(const std::string&, uint32_t&, std::string& e) { e = "todo"; return false; }
bool parseObjectText(const char*, size_t, ObjectMesh&, std::string& p) { p = "todo"; return false; }
bool loadObjectFile(const std::string&, ObjectMesh&, std::string& e) { e = "todo"; return false; }
// Draws nothing.
void drawObjectMesh(const Vector3*, const FaceIndices*, uint32_t) {}
bool parseSettings(const std::string&, ShowSettings&, std::string& p) { p = "todo"; return false; }
bool readSettings(const std::string&, ShowSettings&, std::string& e) { e = "todo"; return false; }
