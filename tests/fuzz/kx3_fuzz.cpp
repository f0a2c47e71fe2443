// Fuzz target for the ".kx3" mesh reader: any text either becomes a mesh whose counts match
// its arrays and whose every face index names a vertex, or is refused with a reason.
#include <cstdlib>

#include "assets/objfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ObjectMesh mesh;
    std::string problem;
    if (!parseObjectText(reinterpret_cast<const char*>(data), size, mesh, problem)) {
        if (problem.empty()) std::abort();
        return 0;
    }
    if (mesh.vertices.size() != mesh.vertexCount || mesh.faces.size() != mesh.faceCount)
        std::abort();
    for (const FaceIndices& face : mesh.faces)
        for (int32_t index : {face.a, face.b, face.c})
            if (index < 0 || uint32_t(index) >= mesh.vertexCount) std::abort();
    return 0;
}
