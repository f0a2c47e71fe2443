// Reader of ".kx3" meshes. The reader checks what the format leaves open: counts
// must be non-negative and fit the file, every number must be there and finite, and every
// face index must name a vertex.
#include "assets/objfile.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "assets/filebytes.h"

namespace {
// A read position and the end of the text; every reader stops at end, because the file bytes carry
// no terminator.
struct Cursor {
    const char* at;
    const char* end;
};

void skipSpace(Cursor& c) {
    while (c.at < c.end && (*c.at == ' ' || *c.at == '\t' || *c.at == '\n' || *c.at == '\r' ||
                            *c.at == '\f' || *c.at == '\v'))
        ++c.at;
}

// Copies the next token into a terminated buffer so strtol/strtof cannot read past the data.
bool nextToken(Cursor& c, char* token, size_t size) {
    skipSpace(c);
    size_t n = 0;
    while (c.at < c.end && !std::strchr(" \t\n\r\f\v", *c.at)) {
        // Fails when the token would leave no room for the terminator, so a 40-character number in
        // a 32-byte buffer is refused rather than cut short.
        if (n + 1 >= size) return false;
        token[n++] = *c.at++;
    }
    token[n] = 0;
    // An empty token means the text ran out, which the callers report as a missing number.
    return n > 0;
}

bool readInt(Cursor& c, int64_t& value) {
    char token[32];
    if (!nextToken(c, token, sizeof token)) return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(token, &end, 10);
    // Anything left after the digits, as in "3.5" or "7x", or a value outside long long refuses
    // the token.
    if (*end != 0 || errno == ERANGE) return false;
    value = v;
    return true;
}

bool readFloat(Cursor& c, float& value) {
    char token[64];
    if (!nextToken(c, token, sizeof token)) return false;
    char* end = nullptr;
    value = std::strtof(token, &end);
    // The whole token must be the number, and inf or nan (which strtof accepts) are refused; an
    // overflowing value comes back as infinity and is refused the same way.
    return *end == 0 && std::isfinite(value);
}
}  // namespace

bool parseObjectText(const char* text, size_t size, ObjectMesh& mesh, std::string& problem) {
    Cursor c{text, text + size};
    int64_t vertexCount = 0, faceCount = 0;
    if (!readInt(c, vertexCount) || !readInt(c, faceCount)) {
        problem = "does not start with two whole numbers (vertex and face counts)";
        return false;
    }
    // Every record needs at least three one-digit numbers and separators: six bytes.
    if (vertexCount < 0 || faceCount < 0 || vertexCount > int64_t(size / 6) ||
        faceCount > int64_t(size / 6)) {
        problem = "has impossible counts (" + std::to_string(vertexCount) + " vertices, " +
                  std::to_string(faceCount) + " faces) for a file of " + std::to_string(size) +
                  " bytes";
        return false;
    }
    // The counts were capped by the file size above, so a header cannot force a huge allocation
    // before any record is read; a 60-byte file allows at most 10 vertices and 10 faces.
    mesh.vertices.assign(size_t(vertexCount), MeshVertex{0, 0, 0});
    mesh.faces.assign(size_t(faceCount), FaceIndices{0, 0, 0});
    for (int64_t i = 0; i < vertexCount; ++i) {
        MeshVertex& v = mesh.vertices[size_t(i)];
        if (!readFloat(c, v.x) || !readFloat(c, v.y) || !readFloat(c, v.z)) {
            problem = "vertex " + std::to_string(i) + " is missing or not three finite numbers";
            return false;
        }
    }
    for (int64_t i = 0; i < faceCount; ++i) {
        int64_t index[3];
        for (int64_t& value : index) {
            if (!readInt(c, value)) {
                problem = "face " + std::to_string(i) + " is missing or not three whole numbers";
                return false;
            }
            // Indices are checked against the count as read, so with 3 vertices a face may use 0,
            // 1 and 2 but not 3 or -1.
            if (value < 0 || value >= vertexCount) {
                problem = "face " + std::to_string(i) + " uses vertex " + std::to_string(value) +
                          ", outside 0.." + std::to_string(vertexCount - 1);
                return false;
            }
        }
        mesh.faces[size_t(i)] = {int32_t(index[0]), int32_t(index[1]), int32_t(index[2])};
    }
    // The counts are set only once every record has parsed; on failure the vectors may hold part
    // of a mesh while the counts keep their earlier values.
    mesh.vertexCount = uint32_t(vertexCount);
    mesh.faceCount = uint32_t(faceCount);
    return true;
}

bool loadObjectFile(const std::string& path, ObjectMesh& mesh, std::string& error) {
    std::vector<uint8_t> text;
    if (!readFileBytes(path, text, error)) return false;
    std::string problem;
    // The bytes go in with their size only; parsing relies on the cursor's end, not on a
    // terminator.
    if (!parseObjectText(reinterpret_cast<const char*>(text.data()), text.size(), mesh, problem)) {
        error = path + ": " + problem;
        return false;
    }
    return true;
}
