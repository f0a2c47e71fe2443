// ".kx3" parsing: the format's examples, and malformed files refused with a reason.
#include <gtest/gtest.h>

#include <cstring>

#include "assets/objfile.h"

namespace {
// Hands the parser the exact byte count from strlen, so each case's text is read up to its
// terminating NUL and no further.
bool parse(const char* text, ObjectMesh& mesh, std::string& problem) {
    return parseObjectText(text, std::strlen(text), mesh, problem);
}
}  // namespace

// A header "3 1" gives the vertex count and then the face count, followed by three "x y z" lines
// and one line of vertex indices. The checks reach into both arrays: vertex 1's x is 1 and face
// 0's third index c is 2.
TEST(ObjectFile, OneTriangle) {
    ObjectMesh mesh;
    std::string problem;
    ASSERT_TRUE(parse("3 1\n0 0 0\n1 0 0\n0 1 0\n0 1 2\n", mesh, problem)) << problem;
    EXPECT_EQ(mesh.vertexCount, 3u);
    EXPECT_EQ(mesh.faceCount, 1u);
    EXPECT_EQ(mesh.vertices[1].x, 1);
    EXPECT_EQ(mesh.faces[0].c, 2);
}

TEST(ObjectFile, NoFacesAndTrailingNumbers) {
    ObjectMesh mesh;
    std::string problem;
    ASSERT_TRUE(parse("2 0\n0 0 0\n1 0 0\n", mesh, problem)) << problem;
    EXPECT_EQ(mesh.faceCount, 0u);
    // The header's counts decide how many lines are read, so the extra "7 8 9 junk" after the one
    // declared face is left alone and the face count stays 1.
    ASSERT_TRUE(parse("3 1\n0 0 0\n1 0 0\n0 1 0\n0 1 2\n7 8 9 junk\n", mesh, problem)) << problem;
    EXPECT_EQ(mesh.faceCount, 1u);
}

// Each case is refused, and the problem text only has to contain reasonPart, not equal it. The two
// oversized headers part ways: 2000000000 reads as a whole number and is judged an impossible
// count, while the twenty-digit value fails as not a whole number at all. Vertex 1 is named both
// for the word "zero" and for "nan". Face indices must be whole numbers from 0 to vertexCount - 1.
TEST(ObjectFile, MalformedFilesAreRefusedWithAReason) {
    const struct {
        const char* text;
        const char* reasonPart;
    } cases[] = {
        {"", "two whole numbers"},
        {"x 1\n", "two whole numbers"},
        {"-3 1\n0 0 0\n", "impossible counts"},
        {"3 -1\n0 0 0\n1 0 0\n0 1 0\n", "impossible counts"},
        {"2000000000 1\n0 0 0\n", "impossible counts"},
        {"99999999999999999999 1\n", "two whole numbers"},
        {"3 1\n0 0 0\n1 0 0\n0 1\n", "vertex 2"},
        {"3 1\n0 0 0\n1 zero 0\n0 1 0\n0 1 2\n", "vertex 1"},
        {"3 1\n0 0 0\n1 nan 0\n0 1 0\n0 1 2\n", "vertex 1"},
        {"3 1\n0 0 0\n1 0 0\n0 1 0\n0 1 3\n", "outside 0..2"},
        {"3 1\n0 0 0\n1 0 0\n0 1 0\n0 -1 2\n", "outside 0..2"},
        {"3 1\n0 0 0\n1 0 0\n0 1 0\n0 1\n", "face 0"},
        {"3 1\n0 0 0\n1 0 0\n0 1 0\n0 1.5 2\n", "face 0"},
    };
    for (const auto& c : cases) {
        ObjectMesh mesh;
        std::string problem;
        EXPECT_FALSE(parse(c.text, mesh, problem)) << c.text;
        EXPECT_NE(problem.find(c.reasonPart), std::string::npos) << c.text << " -> " << problem;
    }
}

// A load that fails on opening must put the path it was given into the error.
TEST(ObjectFile, MissingFileNamesTheFile) {
    ObjectMesh mesh;
    std::string error;
    EXPECT_FALSE(loadObjectFile("/nonexistent/mesh.kx3", mesh, error));
    EXPECT_NE(error.find("/nonexistent/mesh.kx3"), std::string::npos) << error;
}
