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

namespace {
bool powerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

TgaImage readPackImage(const char* showPath) {
    TgaImage image;
    std::string error;
    EXPECT_TRUE(readTga(dataPath(showPath), image, error)) << error;
    return image;
}

// Mean absolute difference between column a and column b (rows likewise when `rows`).
double lineDifference(const TgaImage& image, int a, int b, bool rows) {
    int length = rows ? image.width : image.height;
    double sum = 0;
    for (int i = 0; i < length; ++i)
        for (int c = 0; c < 3; ++c) {
            size_t pa = rows ? (size_t(a) * image.width + i) : (size_t(i) * image.width + a);
            size_t pb = rows ? (size_t(b) * image.width + i) : (size_t(i) * image.width + b);
            sum += std::abs(int(image.pixels[pa * 3 + c]) - int(image.pixels[pb * 3 + c]));
        }
    return sum / (length * 3);
}

// The step across the wrap edge must look like any step between neighbouring lines.
void expectSeamless(const char* showPath, bool rows) {
    TgaImage image = readPackImage(showPath);
    int count = rows ? image.height : image.width;
    ASSERT_GT(count, 2) << showPath;
    double inside = 0;
    for (int i = 0; i + 1 < count; ++i) inside += lineDifference(image, i, i + 1, rows);
    inside /= count - 1;
    EXPECT_LE(lineDifference(image, count - 1, 0, rows), 2.5 * inside + 2)
        << showPath << (rows ? " top/bottom" : " left/right");
}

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
        TgaImage image = readPackImage(path);
        EXPECT_TRUE(powerOfTwo(image.width) && powerOfTwo(image.height))
            << path << " is " << image.width << "x" << image.height;
        ASSERT_EQ(image.pixels.size(), size_t(image.width) * image.height * 3) << path;
        int low = 255, high = 0;
        for (uint8_t v : image.pixels) {
            low = std::min(low, int(v));
            high = std::max(high, int(v));
        }
        EXPECT_GE(high - low, 64) << path << " is nearly flat";
        uint32_t handle = 0;
        std::string error;
        EXPECT_TRUE(loadTexture(dataPath(path), handle, error)) << error;
        EXPECT_NE(handle, 0u) << path;
    }
}

TEST(DataPack, RepeatingTilesHaveNoSeam) {
    const char* both[] = {"data//tunnel1//tunnel4.tga", "data//object//swirl1.tga",
                          "data//city//ablak1.tga",     "data//city//ablak2.tga",
                          "data//city//tex1.tga",       "data//city//tex2.tga",
                          "data//greetz//office//fa2.tga",
                          "data//greetz//office//fa3.tga", "data//greetz//office//marvany3.tga"};
    for (const char* path : both) {
        expectSeamless(path, false);
        expectSeamless(path, true);
    }
    expectSeamless("data//city//ut1.tga", true);          // repeats along the lane only
    expectSeamless("data//object//sphere1.tga", false);  // wraps round the sphere once
    expectSeamless("data//greetz//office//irodahaz_fal1.tga", false);
}

TEST(DataPack, MeshesAreClosedOutwardAndSizedForTheRoom) {
    for (const char* path : {kCampferPath, kHosePath}) {
        ObjectMesh mesh = loadPackMesh(path);
        EXPECT_GE(mesh.faceCount, 300u) << path;
        EXPECT_LE(mesh.faceCount, 6000u) << path;
        std::map<std::pair<int, int>, int> edges;  // directed edge -> uses
        double volume = 0, reach = 0;
        for (const FaceIndices& f : mesh.faces) {
            ASSERT_TRUE(f.a >= 0 && f.b >= 0 && f.c >= 0 && uint32_t(f.a) < mesh.vertexCount &&
                        uint32_t(f.b) < mesh.vertexCount && uint32_t(f.c) < mesh.vertexCount)
                << path;
            const auto point = [&mesh](int32_t i) {
                return vecSet(mesh.vertices[i].x, mesh.vertices[i].y, mesh.vertices[i].z);
            };
            const Vector3 p = point(f.a), q = point(f.b), r = point(f.c);
            Vector3 n = vecCross(vecSub(q, p), vecSub(r, p));
            EXPECT_GT(std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z), 1e-7) << path << ": flat face";
            volume += (p.x * (q.y * r.z - q.z * r.y) - p.y * (q.x * r.z - q.z * r.x) +
                       p.z * (q.x * r.y - q.y * r.x)) / 6;
            ++edges[{f.a, f.b}];
            ++edges[{f.b, f.c}];
            ++edges[{f.c, f.a}];
        }
        int unmatched = 0;
        for (const auto& [edge, uses] : edges)
            if (uses != 1 || edges.count({edge.second, edge.first}) == 0) ++unmatched;
        EXPECT_EQ(unmatched, 0) << path << ": edges not shared by exactly two faces";
        EXPECT_GT(volume, 0) << path << ": wound inwards";
        for (const MeshVertex& v : mesh.vertices)
            reach = std::max(reach, double(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z)));
        EXPECT_LT(reach, 1.9) << path << ": reaches into the neighbouring group";
    }
}
