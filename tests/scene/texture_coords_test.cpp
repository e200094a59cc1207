#include "scene/texture_coords.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace tindrel::scene {
namespace {

using Uv = std::array<float, 2>;

std::array<Uv, 3> uvsOf(const std::vector<float>& uvs) {
  return {Uv{uvs.at(0), uvs.at(1)}, Uv{uvs.at(2), uvs.at(3)}, Uv{uvs.at(4), uvs.at(5)}};
}

void expectUvs(const std::vector<float>& actual, const std::array<Uv, 3>& expected,
               const char* label) {
  ASSERT_EQ(actual.size(), 6u) << label;
  const auto uv = uvsOf(actual);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(uv[i][0], expected[i][0], 1e-5) << label << " vertex " << i << " u";
    EXPECT_NEAR(uv[i][1], expected[i][1], 1e-5) << label << " vertex " << i << " v";
  }
}

constexpr TileSize kLumber{1.2, 4};

TEST(GrainTextureCoords, VRunsAlongTheLongestEdgeAndUAcrossIt) {
  struct Case {
    const char* label;
    std::vector<float> triangle;
    std::array<Uv, 3> expected;
  };
  const std::vector<Case> cases = {
      // e0 = (0, 8, 0) is longest: G = +y, N = -z, C = G x N = -x.
      {"board along y", {0, 0, 0, 0, 8, 0, 0.5f, 4, 0}, {{{0, 0}, {0, 2}, {-0.5 / 1.2, 1}}}},
      // e0 = (12, 5, 0) and e1 = (-12, 5, 0) are both 13 long: the earlier edge wins.
      {"tie",
       {0, 0, 0, 12, 5, 0, 0, 10, 0},
       {{{0, 0}, {0, 13.0 / 4}, {-120.0 / 13 / 1.2, 50.0 / 13 / 4}}}},
      // Every edge zero: G = +x and the cross direction is zero.
      {"point", {2, 3, 4, 2, 3, 4, 2, 3, 4}, {{{0, 0.5}, {0, 0.5}, {0, 0.5}}}},
  };
  for (const auto& c : cases)
    expectUvs(grainTextureCoords(c.triangle, kLumber), c.expected, c.label);
}

TEST(GrainTextureCoords, TwoPerVertexAndTrailingFloatsIgnored) {
  std::vector<float> twoTriangles = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1, 0, 1, 1, 7, 7};
  EXPECT_EQ(grainTextureCoords(twoTriangles, kLumber).size(), 12u);
}

TEST(DominantAxisTextureCoords, ProjectsOntoTheWorldPlaneTheFaceTurnsTo) {
  struct Case {
    const char* label;
    std::vector<float> triangle;
    FlatFaceMapping flat;
    std::array<Uv, 3> expected;
  };
  constexpr TileSize tile{4, 8};
  const std::vector<Case> cases = {
      // East wall at x = 10: u = y / 4, v = z / 8.
      {"east wall",
       {10, 0, 0, 10, 4, 0, 10, 4, 8},
       FlatFaceMapping::siding,
       {{{0, 0}, {1, 0}, {1, 1}}}},
      // South wall at y = 0: u = x / 4, v = z / 8.
      {"south wall",
       {0, 0, 0, 2, 0, 0, 2, 0, 4},
       FlatFaceMapping::siding,
       {{{0, 0}, {0.5, 0}, {0.5, 0.5}}}},
      // Facing up: siding keeps x along u and y along v ...
      {"flat siding",
       {0, 0, 1, 4, 0, 1, 4, 8, 1},
       FlatFaceMapping::siding,
       {{{0, 0}, {1, 0}, {1, 1}}}},
      // ... while shingles run their courses along y: u = y / W, v = x / H.
      {"flat shingles",
       {0, 0, 1, 4, 0, 1, 4, 8, 1},
       FlatFaceMapping::shingles,
       {{{0, 0}, {0, 0.5}, {2, 0.5}}}},
      // A shed-roof slope rising 6 in 12 northwards faces mostly up: courses still run along y.
      {"shed roof slope",
       {0, 0, 0, 8, 0, 0, 8, 4, 2},
       FlatFaceMapping::shingles,
       {{{0, 0}, {0, 1}, {1, 1}}}},
      // A 45 degree slope facing east ties |nx| with |nz|: the east-west branch wins.
      {"tie",
       {0, 0, 0, 0, 4, 0, 1, 4, 1},
       FlatFaceMapping::shingles,
       {{{0, 0}, {1, 0}, {1, 0.125}}}},
  };
  for (const auto& c : cases) {
    expectUvs(dominantAxisTextureCoords(c.triangle, tile, c.flat), c.expected, c.label);
  }
}

}  // namespace
}  // namespace tindrel::scene
