// Where the show's "data//..." paths resolve: beside the program by default, or the folder
// a tool was given.
#pragma once
#include <string>

extern std::string dataRoot;  // "data" unless a tool sets another folder

// Maps a show path such as "data//city//ut1.tga" to the file under dataRoot.
std::string dataPath(const std::string& showPath);
