#include "scene/texture_pixels.h"

#include <gtest/gtest.h>

namespace tindrel::scene {
namespace {

TEST(TexturePixels, TheImageComesBottomRowFirstInRgbaWithEveryLevelDownToOnePixel) {
  QImage image(4, 2, QImage::Format_ARGB32);
  image.fill(QColor(10, 20, 30));
  image.setPixelColor(0, 0, QColor(200, 100, 50, 255));  // top left
  const TexturePixels pixels = texturePixels(image, false);
  ASSERT_EQ(pixels.levels.size(), 3u);  // 4 × 2, 2 × 1, 1 × 1
  const MipLevel& first = pixels.levels[0];
  EXPECT_EQ(first.width, 4);
  EXPECT_EQ(first.height, 2);
  ASSERT_EQ(first.rgba.size(), 4u * 2 * 4);
  // The top row is the second in memory; its first texel reads red, green, blue, alpha.
  const std::size_t topLeft = 4 * 4;
  EXPECT_EQ(first.rgba[topLeft], 200);
  EXPECT_EQ(first.rgba[topLeft + 1], 100);
  EXPECT_EQ(first.rgba[topLeft + 2], 50);
  EXPECT_EQ(first.rgba[topLeft + 3], 255);
  EXPECT_EQ(first.rgba[0], 10);
  EXPECT_EQ(pixels.levels[2].width, 1);
  EXPECT_EQ(pixels.levels[2].height, 1);
}

TEST(TexturePixels, ANullImageHasNoLevels) {
  EXPECT_TRUE(texturePixels(QImage(), true).levels.empty());
  EXPECT_EQ(paintedTexture(QImage(), false).pixels->levels.size(), 0u);
}

}  // namespace
}  // namespace tindrel::scene
