// The smaller copies of a texture made on the processor instead of by the driver.
#include "scene/mip_levels.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace tindrel::scene {
namespace {

std::vector<std::uint8_t> filled(int width, int height, std::array<std::uint8_t, 4> texel) {
  std::vector<std::uint8_t> image;
  for (int i = 0; i < width * height; ++i) image.insert(image.end(), texel.begin(), texel.end());
  return image;
}

TEST(MipLevels, HalveDownToOneTexelRoundingSizesDown) {
  struct Case {
    int width, height;
    std::vector<std::pair<int, int>> sizes;
  };
  const Case cases[] = {
      {4, 4, {{2, 2}, {1, 1}}},
      {8, 2, {{4, 1}, {2, 1}, {1, 1}}},
      {689,
       215,
       {{344, 107}, {172, 53}, {86, 26}, {43, 13}, {21, 6}, {10, 3}, {5, 1}, {2, 1}, {1, 1}}},
      {1, 1, {}},
  };
  for (const Case& c : cases) {
    const auto image = filled(c.width, c.height, {10, 20, 30, 255});
    const auto levels = makeMipLevels(image.data(), c.width, c.height, false);
    ASSERT_EQ(levels.size(), c.sizes.size()) << c.width << "x" << c.height;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      EXPECT_EQ(levels[i].width, c.sizes[i].first) << c.width << "x" << c.height << " level " << i;
      EXPECT_EQ(levels[i].height, c.sizes[i].second);
      ASSERT_EQ(levels[i].rgba.size(), std::size_t(levels[i].width * levels[i].height * 4));
      // A plain image stays the same colour at every size, odd sizes included.
      for (std::size_t b = 0; b < levels[i].rgba.size(); b += 4) {
        ASSERT_EQ(levels[i].rgba[b], 10);
        ASSERT_EQ(levels[i].rgba[b + 3], 255);
      }
    }
  }
  EXPECT_TRUE(makeMipLevels(nullptr, 0, 0, false).empty());
}

// A 2 × 2 of black and white texels: the mean of the bytes as plain values, the mean of the
// light for sRGB colour (188, not 128), while alpha is averaged plainly either way.
TEST(MipLevels, EachTexelIsTheMeanOfTheFourItCoversAveragedAsLightForSrgb) {
  const std::vector<std::uint8_t> checker = {0,   0,   0,   0,   255, 255, 255, 255,
                                             255, 255, 255, 255, 0,   0,   0,   0};
  const auto plain = makeMipLevels(checker.data(), 2, 2, false);
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0].rgba, (std::vector<std::uint8_t>{128, 128, 128, 128}));
  const auto srgb = makeMipLevels(checker.data(), 2, 2, true);
  EXPECT_EQ(srgb[0].rgba, (std::vector<std::uint8_t>{188, 188, 188, 128}));

  // Each 2 × 2 block of a 4 × 2 image becomes its own texel.
  const std::vector<std::uint8_t> halves = {
      0, 0, 0, 255, 0, 0, 0, 255, 200, 0, 0, 255, 200, 0, 0, 255,
      0, 0, 0, 255, 0, 0, 0, 255, 200, 0, 0, 255, 200, 0, 0, 255,
  };
  const auto level = makeMipLevels(halves.data(), 4, 2, false).front();
  EXPECT_EQ(level.rgba, (std::vector<std::uint8_t>{0, 0, 0, 255, 200, 0, 0, 255}));
}

}  // namespace
}  // namespace tindrel::scene
