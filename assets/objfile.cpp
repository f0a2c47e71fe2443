// Placeholder until this part is built.
#include "assets/objfile.h"

bool parseObjectText(const char*, size_t, ObjectMesh&, std::string& p) { p = "todo"; return false; }
bool loadObjectFile(const std::string&, ObjectMesh&, std::string& e) { e = "todo"; return false; }
void drawObjectMesh(const Vector3*, const FaceIndices*, uint32_t) {}
