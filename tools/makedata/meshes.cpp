// Placeholder meshes and settings: a tetrahedron for both objects, values for 60 fps.
#include "assets/packfiles.h"
#include "tools/makedata/pack.h"

bool writeMeshes(const std::string& outDir, std::string& error) {
    const std::string tetrahedron =
        "4 4\n0 0 0\n1 0 0\n0 1 0\n0 0 1\n0 2 1\n0 1 3\n0 3 2\n1 2 3\n";
    return writeTextFile(outDir + "/object/campfer3.kx3", tetrahedron, error) &&
           writeTextFile(outDir + "/object/hose3.kx3", tetrahedron, error);
}

bool writeSettings(const std::string& outDir, std::string& error) {
    return writeTextFile(outDir + "/settings.ini", "20.0\n7\n", error);
}
