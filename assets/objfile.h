// The show's text mesh format (".kx3"): "V F", V vertex lines "x y z", F face lines "a b c"
// with 0-based indices. Malformed files are refused with a message naming the file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct MeshVertex {
    float x, y, z;
};

struct FaceIndices {
    int32_t a, b, c;
};

struct ObjectMesh {
    std::vector<MeshVertex> vertices;
    std::vector<FaceIndices> faces;
    uint32_t faceCount = 0;
    uint32_t vertexCount = 0;
};

bool parseObjectText(const char* text, size_t size, ObjectMesh& mesh, std::string& problem);
bool loadObjectFile(const std::string& path, ObjectMesh& mesh, std::string& error);
