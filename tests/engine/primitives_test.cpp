#include "engine/primitives.h"

#include <gtest/gtest.h>

#include <vector>

namespace tindrel::engine {
namespace {

std::vector<float> floats(TriangleBuffer& b) {
  return b.merge();
}

TEST(AddBox, EmitsTwelveTrianglesStartingWithTheBottom) {
  TriangleBuffer b;
  addBox(b, 0, 0, 0, 1, 2, 3);
  EXPECT_EQ(b.chunkCount(), 1u);
  const auto v = floats(b);
  ASSERT_EQ(v.size(), 108u);
  EXPECT_EQ(std::vector<float>(v.begin(), v.begin() + 9),
            (std::vector<float>{0, 0, 0, 1, 2, 0, 1, 0, 0}));
  // Last triangle: side x1, (x1, y0, z0), (x1, y1, z0), (x1, y1, z1).
  EXPECT_EQ(std::vector<float>(v.end() - 9, v.end()),
            (std::vector<float>{1, 0, 0, 1, 2, 0, 1, 2, 3}));
}

TEST(AddBox, UsesCornersAsPassedWithoutReordering) {
  TriangleBuffer b;
  addBox(b, 5, 6, 7, 1, 2, 3);
  const auto v = floats(b);
  EXPECT_EQ(std::vector<float>(v.begin(), v.begin() + 9),
            (std::vector<float>{5, 6, 7, 1, 2, 7, 1, 6, 7}));
}

TEST(SlopedBoxes, LeadWithTheTopPairAtEachEndsHeights) {
  TriangleBuffer bx, by;
  addSlopedBoxX(bx, 0, 1, 0, 2, 10, 11, 20, 21);
  addSlopedBoxY(by, 0, 1, 0, 2, 10, 11, 20, 21);
  const auto x = floats(bx), y = floats(by);
  ASSERT_EQ(x.size(), 108u);
  EXPECT_EQ(std::vector<float>(x.begin(), x.begin() + 9),
            (std::vector<float>{0, 0, 11, 1, 0, 21, 1, 2, 21}));
  EXPECT_EQ(std::vector<float>(y.begin(), y.begin() + 9),
            (std::vector<float>{0, 0, 11, 1, 0, 11, 1, 2, 21}));
  // Third triangle is the box's first (bottom) one with undersides.
  EXPECT_EQ(std::vector<float>(x.begin() + 18, x.begin() + 27),
            (std::vector<float>{0, 0, 10, 1, 2, 20, 1, 0, 20}));
}

TEST(AddTriangle, EmitsTheTriangleAndItsReverse) {
  TriangleBuffer b;
  addTriangle(b, {1, 2, 3}, {4, 5, 6}, {7, 8, 9});
  EXPECT_EQ(floats(b), (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 7, 8, 9, 4, 5, 6}));
}

TEST(AddGablePrism, AddsEightTriangleChunksEndsFirst) {
  TriangleBuffer b;
  addGablePrism(b, 0, 10, 5, 1, 1, 3, 0, 0.5);
  EXPECT_EQ(b.chunkCount(), 8u);
  const auto v = floats(b);
  ASSERT_EQ(v.size(), 8u * 18u);
  EXPECT_EQ(std::vector<float>(v.begin(), v.begin() + 9),
            (std::vector<float>{0, 0, 1, 10, 0, 1, 5, 0, 3}));
  EXPECT_EQ(std::vector<float>(v.begin() + 18, v.begin() + 27),
            (std::vector<float>{0, 0.5f, 1, 10, 0.5f, 1, 5, 0.5f, 3}));
}

}  // namespace
}  // namespace tindrel::engine
