#include "scene/textures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <cmath>
#include <random>

#include "model/catalog.h"

namespace tindrel::scene {
namespace {

using model::Json;

// Mean of the red, green and blue channels over a rectangle of pixels.
double meanLevel(const QImage& image, int x0, int y0, int x1, int y1) {
  double sum = 0;
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const QColor c = image.pixelColor(x, y);
      sum += (c.red() + c.green() + c.blue()) / 3.0;
      ++count;
    }
  }
  return sum / count;
}

double columnLevel(const QImage& image, int x) {
  return meanLevel(image, x, 0, x + 1, image.height());
}
double rowLevel(const QImage& image, int y) {
  return meanLevel(image, 0, y, image.width(), y + 1);
}

void expectRepeatingLinear(const TextureImage& t, int width, int height) {
  EXPECT_EQ(t.image.width(), width);
  EXPECT_EQ(t.image.height(), height);
  EXPECT_TRUE(t.repeat);
  EXPECT_FALSE(t.srgb);
  EXPECT_EQ(t.anisotropy, 4);
}

TEST(SidingTexture, GroovesEveryEighthOfASheetAndDarkSheetEdges) {
  std::mt19937 rng(7);
  const auto texture = makeSidingTexture("#c8a06a", rng);
  expectRepeatingLinear(*texture, 512, 1024);
  const QImage& image = texture->image;

  const double base = (0xc8 + 0xa0 + 0x6a) / 3.0;
  const double field = columnLevel(image, 40);
  EXPECT_NEAR(field, base, 8);  // streaks are faint and balanced

  for (int i = 1; i <= 5; ++i) {
    const int groove = static_cast<int>(i * 512 / 6.0);
    EXPECT_LT(columnLevel(image, groove), field * 0.55) << "groove " << i;
  }
  for (const int edge : {0, 1, 510, 511}) {
    const double level = columnLevel(image, edge);
    EXPECT_LT(level, field * 0.75) << "sheet edge at " << edge;
    EXPECT_GT(level, field * 0.55) << "sheet edge at " << edge << " lighter than a groove";
  }
}

TEST(SidingTexture, UnreadableBaseFallsBackToTheDefaultColour) {
  std::mt19937 a(3);
  std::mt19937 b(3);
  EXPECT_EQ(makeSidingTexture("cedar", a)->image, makeSidingTexture("#c8a06a", b)->image);
}

TEST(ShingleTexture, CoursesTabsKeywaysAndNoise) {
  std::mt19937 rng(11);
  const auto texture = makeShingleTexture("#c0c0c0", rng);
  expectRepeatingLinear(*texture, 1024, 1024);
  const QImage& image = texture->image;
  const double course = 1024 / 7.0;

  // Within a tab: base ±8 shade ±6 noise.
  const double tab = meanLevel(image, 360, 980, 660, 1000);
  EXPECT_NEAR(tab, 0xc0, 8);
  // Course shadow: bottom three rows of each course.
  EXPECT_LT(rowLevel(image, 1022), tab * 0.5);
  EXPECT_LT(rowLevel(image, static_cast<int>(1024 - course) - 2), tab * 0.5);

  // Keyways: course 0 has one at x = 1024 / 3; course 1 is offset by half the width.
  const int course0Keyway = static_cast<int>(std::round(1024 / 3.0));
  EXPECT_LT(meanLevel(image, course0Keyway, 890, course0Keyway + 1, 940), tab * 0.6);
  EXPECT_NEAR(meanLevel(image, 512, 890, 513, 940), tab, 10);
  EXPECT_LT(meanLevel(image, 512, 745, 513, 790), tab * 0.6);

  // Noise: neighbouring pixels of one tab differ, within the noise and shade range.
  int lo = 255;
  int hi = 0;
  for (int x = 400; x < 600; ++x) {
    const int r = image.pixelColor(x, 990).red();
    lo = std::min(lo, r);
    hi = std::max(hi, r);
  }
  EXPECT_GT(hi - lo, 4);
  EXPECT_LE(hi - lo, 13);
}

TEST(WoodTexture, GrainOverTheLumberColour) {
  std::mt19937 rng(5);
  const auto texture = makeWoodTexture(kLumberColor, rng);
  expectRepeatingLinear(*texture, 256, 512);
  const QImage& image = texture->image;
  const QColor mean = [&] {
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < 512; ++y) {
      for (int x = 0; x < 256; ++x) {
        const QColor c = image.pixelColor(x, y);
        r += c.red(), g += c.green(), b += c.blue();
      }
    }
    const double n = 256.0 * 512.0;
    return QColor(int(r / n), int(g / n), int(b / n));
  }();
  EXPECT_NEAR(mean.red(), 0x6f, 6);
  EXPECT_NEAR(mean.green(), 0x4b, 6);
  EXPECT_NEAR(mean.blue(), 0x26, 6);
}

TEST(Textures, SameSeedSameImage) {
  std::mt19937 a(1);
  std::mt19937 b(1);
  std::mt19937 c(2);
  const auto first = makeWoodTexture(kLumberColor, a);
  EXPECT_EQ(first->image, makeWoodTexture(kLumberColor, b)->image);
  EXPECT_NE(first->image, makeWoodTexture(kLumberColor, c)->image);
}

class TextureCacheTest : public ::testing::Test {
 protected:
  Json withColors(const char* siding, const char* shingle) {
    Json record = model::DEFAULTS();
    if (siding != nullptr) record["SIDING_COLOR"] = siding;
    if (shingle != nullptr) record["SHINGLE_COLOR"] = shingle;
    return record;
  }
  TextureCache cache{42};
};

TEST_F(TextureCacheTest, SidingKeyIgnoresLetterCase) {
  const auto first = cache.getSidingTexture(withColors("#AABBCC", nullptr));
  EXPECT_EQ(cache.getSidingTexture(withColors("#aabbcc", nullptr)), first);
  EXPECT_NE(cache.getSidingTexture(withColors("#aabbcd", nullptr)), first);

  const auto byDefault = cache.getSidingTexture(withColors(nullptr, nullptr));
  EXPECT_EQ(cache.getSidingTexture(withColors("#C8A06A", nullptr)), byDefault);
  EXPECT_EQ(cache.getSidingTexture(withColors("", nullptr)), byDefault);
}

TEST_F(TextureCacheTest, ShingleKeyKeepsLetterCase) {
  const auto first = cache.getShingleTexture(withColors(nullptr, "#AABBCC"));
  EXPECT_EQ(cache.getShingleTexture(withColors(nullptr, "#AABBCC")), first);
  EXPECT_NE(cache.getShingleTexture(withColors(nullptr, "#aabbcc")), first);
}

TEST_F(TextureCacheTest, InvalidateDropsEveryTextureButNotTheSharesOthersHold) {
  const Json record = withColors(nullptr, nullptr);
  const TexturePtr siding = cache.getSidingTexture(record);
  const TexturePtr shingle = cache.getShingleTexture(record);
  const TexturePtr wood = cache.getWoodTexture();
  EXPECT_EQ(cache.getWoodTexture(), wood);

  cache.invalidateTextures();
  // Only this test's shares are left, and they still hold their images.
  EXPECT_EQ(siding.use_count(), 1);
  EXPECT_EQ(shingle.use_count(), 1);
  EXPECT_EQ(wood.use_count(), 1);
  EXPECT_FALSE(siding->image.isNull());
  EXPECT_NE(cache.getSidingTexture(record), siding);
  EXPECT_NE(cache.getShingleTexture(record), shingle);
  EXPECT_NE(cache.getWoodTexture(), wood);
}

}  // namespace
}  // namespace tindrel::scene
