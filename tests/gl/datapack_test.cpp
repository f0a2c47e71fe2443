// The generated data pack through the show's own loaders: every image reads, uploads, has
// power-of-two sides and real content; repeating tiles have no seam; both meshes are closed,
// wound outwards, free of zero-area faces and small enough for their place in the room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assets/datapath.h"
#include "assets/objfile.h"
#include "render/math.h"
#include "assets/packfiles.h"
#include "assets/tga.h"
#include "tests/support/pack_images.h"

namespace {
bool powerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// A failed load is recorded without stopping the test, so the mesh is returned anyway, possibly
// empty.
ObjectMesh loadPackMesh(const char* showPath) {
    ObjectMesh mesh;
    std::string error;
    EXPECT_TRUE(loadObjectFile(dataPath(showPath), mesh, error)) << error;
    return mesh;
}
}  // namespace

TEST(DataPack, EveryImageLoadsWithPowerOfTwoSidesAndContent) {
    std::vector<const char*> paths = {kLoadingImagePath};
    paths.insert(paths.end(), std::begin(kShowImagePaths), std::end(kShowImagePaths));
    for (const char* path : paths) {
        TgaImage image = readPackImage(dataRoot, path);
        EXPECT_TRUE(powerOfTwo(image.width) && powerOfTwo(image.height))
            << path << " is " << image.width << "x" << image.height;
        // Three bytes per pixel: a 256x128 image needs 98304. ASSERT ends the test here, before
        // the scan below reads pixels.
        ASSERT_EQ(image.pixels.size(), size_t(image.width) * image.height * 3) << path;
        // Starting low at 255 and high at 0 lets the first byte set both.
        int low = 255, high = 0;
        for (uint8_t v : image.pixels) {
            low = std::min(low, int(v));
            high = std::max(high, int(v));
        }
        // Spans every channel at once: at least 64 levels between the darkest and brightest byte.
        EXPECT_GE(high - low, 64) << path << " is nearly flat";
        uint32_t handle = 0;
        std::string error;
        EXPECT_TRUE(loadTexture(dataPath(path), handle, error)) << error;
        EXPECT_NE(handle, 0u) << path;
    }
}

TEST(DataPack, RepeatingTilesHaveNoSeam) { expectRepeatingTilesSeamless(dataRoot); }

TEST(DataPack, MeshesAreClosedOutwardAndSizedForTheRoom) {
    for (const char* path : {kCampferPath, kHosePath}) {
        ObjectMesh mesh = loadPackMesh(path);
        EXPECT_GE(mesh.faceCount, 300u) << path;
        EXPECT_LE(mesh.faceCount, 6000u) << path;
        std::map<std::pair<int, int>, int> edges;  // directed edge -> uses
        double volume = 0, reach = 0;
        for (const FaceIndices& f : mesh.faces) {
            // Indices are checked before any vertices[i] is read, and ASSERT stops at the first
            // bad face.
            ASSERT_TRUE(f.a >= 0 && f.b >= 0 && f.c >= 0 && uint32_t(f.a) < mesh.vertexCount &&
                        uint32_t(f.b) < mesh.vertexCount && uint32_t(f.c) < mesh.vertexCount)
                << path;
            const auto point = [&mesh](int32_t i) {
                return vecSet(mesh.vertices[i].x, mesh.vertices[i].y, mesh.vertices[i].z);
            };
            const Vector3 p = point(f.a), q = point(f.b), r = point(f.c);
            Vector3 n = vecCross(vecSub(q, p), vecSub(r, p));
            // The cross product's length is twice the triangle's area.
            EXPECT_GT(std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z), 1e-7) << path << ": flat face";
            // The triple product p·(q×r)/6 is the signed volume of the tetrahedron from the origin
            // to the face. Over a closed mesh these sum to the enclosed volume, positive when
            // faces wind anticlockwise seen from outside.
            volume += (p.x * (q.y * r.z - q.z * r.y) - p.y * (q.x * r.z - q.z * r.x) +
                       p.z * (q.x * r.y - q.y * r.x)) / 6;
            // Edges are kept directed, so two neighbouring faces with the same winding show up as
            // a count of 2.
            ++edges[{f.a, f.b}];
            ++edges[{f.b, f.c}];
            ++edges[{f.c, f.a}];
        }
        int unmatched = 0;
        for (const auto& [edge, uses] : edges)
            if (uses != 1 || edges.count({edge.second, edge.first}) == 0) ++unmatched;
        EXPECT_EQ(unmatched, 0) << path << ": edges not shared by exactly two faces";
        EXPECT_GT(volume, 0) << path << ": wound inwards";
        // Every vertex counts, including any that no face uses.
        for (const MeshVertex& v : mesh.vertices)
            reach = std::max(reach, double(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z)));
        EXPECT_LT(reach, 1.9) << path << ": reaches into the neighbouring group";
    }
}
