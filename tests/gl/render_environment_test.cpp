// The sky, the ground and the grass texture as they appear in a headless picture of an
// otherwise empty scene.
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "render_fixture.h"
#include "scene/environment_textures.h"

namespace tindrel::gl {
namespace {

using testing::colorDistance;
using testing::isGreenish;

class RenderEnvironmentTest : public testing::RenderTest {
 protected:
  static QColor centreOf(const scene::Camera& camera) {
    const QImage picture = draw({}, camera);
    return picture.pixelColor(kWidth / 2, kHeight / 2);
  }
  // The sky image's colour where a lookup of (u, 0.5) lands: between two rows and columns.
  static QColor skyMiddleRow(double u) {
    const QImage& sky = renderer_->renderer().environment().sky->image;
    const int x = static_cast<int>(u * sky.width() - 0.5);
    const int y = sky.height() / 2 - 1;
    int r = 0, g = 0, b = 0;
    for (int dx = 0; dx < 2; ++dx) {
      for (int dy = 0; dy < 2; ++dy) {
        const QColor c = sky.pixelColor(x + dx, y + dy);
        r += c.red();
        g += c.green();
        b += c.blue();
      }
    }
    return QColor(r / 4, g / 4, b / 4);
  }
};

TEST_F(RenderEnvironmentTest, HorizonNorthShowsTheSkysTopColourAndSouthItsBottomColour) {
  const scene::Vec3 eye{0, 0, 5};
  EXPECT_LE(colorDistance(centreOf(cameraAt(eye, {0, 10, 5})), QColor("#3a72a8")), 3);
  EXPECT_LE(colorDistance(centreOf(cameraAt(eye, {0, -10, 5})), QColor("#a8c8e0")), 3);
}

TEST_F(RenderEnvironmentTest, EastAndStraightUpShowThePanoramasMiddleRow) {
  const scene::Vec3 eye{0, 0, 5};
  struct Case {
    const char* name;
    scene::Vec3 target;
    double u;  // where the direction lands across the panorama
  };
  const Case cases[] = {{"east", {10, 0, 5}, 0.5}, {"up", {0, 0.001, 15}, 0.75}};
  for (const Case& c : cases) {
    EXPECT_LE(colorDistance(centreOf(cameraAt(eye, c.target)), skyMiddleRow(c.u)), 4) << c.name;
  }
}

TEST_F(RenderEnvironmentTest, GroundIsGrassFromAboveAndInvisibleFromBelow) {
  const QColor fromAbove = centreOf(cameraAt({0, -1, 40}, {0, 0, 0}));
  EXPECT_TRUE(isGreenish(fromAbove)) << fromAbove.name().toStdString();

  const QColor fromBelow = centreOf(cameraAt({0, -1, -20}, {0, 0, 0}));
  EXPECT_GT(fromBelow.blue(), fromBelow.green())
      << "sky expected, got " << fromBelow.name().toStdString();
}

TEST_F(RenderEnvironmentTest, ATextureIsUploadedAgainWhenItsVersionChanges) {
  scene::SceneEnvironment& environment = renderer_->renderer().environment();
  const scene::TexturePtr grass = environment.ground;
  auto plain = std::make_shared<scene::TextureImage>();
  plain->image = QImage(8, 8, QImage::Format_ARGB32_Premultiplied);
  plain->image.fill(Qt::red);
  environment.ground = plain;

  const scene::Camera above = cameraAt({0, -1, 40}, {0, 0, 0});
  const QColor red = centreOf(above);
  plain->image.fill(Qt::blue);
  ++plain->version;
  const QColor blue = centreOf(above);
  environment.ground = grass;

  EXPECT_GT(red.red(), red.blue());
  EXPECT_GT(blue.blue(), blue.red()) << "the old texture is still drawn";
}

// The panorama closes behind the western horizon: a cloud cut by one edge of the image goes
// on at the other, so the two edge columns differ only as much as neighbouring columns do.
TEST(SkyTexture, LeftAndRightEdgesMeetWithoutASeam) {
  for (std::uint32_t seed = 0; seed < 20; ++seed) {
    std::mt19937 rng(seed);
    const QImage sky = scene::makeSkyTexture(rng)->image;
    int worst = 0;
    for (int y = 0; y < sky.height(); ++y) {
      const QColor left = sky.pixelColor(0, y);
      const QColor right = sky.pixelColor(sky.width() - 1, y);
      worst =
          std::max({worst, std::abs(left.red() - right.red()),
                    std::abs(left.green() - right.green()), std::abs(left.blue() - right.blue())});
    }
    EXPECT_LE(worst, 12) << "seed " << seed;
  }
}

TEST(LogoOverlay, TilesTheTintedLogoAndWrapsItAcrossTheEdges) {
  std::mt19937 rng(7);
  const scene::TexturePtr ground = scene::makeGroundTexture(rng);
  const QImage before = ground->image.copy();
  const QImage logo = scene::loadGrassLogo();
  ASSERT_FALSE(logo.isNull()) << "the packaged logo could not be read";
  EXPECT_EQ(logo.size(), QSize(689, 215));
  EXPECT_TRUE(logo.hasAlphaChannel());

  scene::drawLogoOverlay(*ground, logo);
  EXPECT_EQ(ground->version, 1u);

  // Changed pixels per band; each logo is 150 px tall on a row pitch of 256 px, and odd
  // rows are shifted by half a column so that one logo of row 1 straddles x = 0.
  auto changedIn = [&](int x0, int x1, int y0, int y1) {
    int changed = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) changed += before.pixel(x, y) != ground->image.pixel(x, y);
    }
    return changed;
  };
  EXPECT_GT(changedIn(784, 1024, 309, 459), 500) << "the logo at x = 0 does not wrap";
  EXPECT_GT(changedIn(0, 240, 309, 459), 500);
  EXPECT_EQ(changedIn(0, 1024, 220, 290), 0) << "logos should leave gaps between rows";

  // Tinted dark green: every pixel the logo touches gets darker, none lighter.
  int lighter = 0;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      lighter += ground->image.pixelColor(x, y).green() > before.pixelColor(x, y).green() + 1;
    }
  }
  EXPECT_EQ(lighter, 0);
}

TEST(LogoOverlay, ANullLogoLeavesTheGrassAlone) {
  std::mt19937 rng(7);
  const scene::TexturePtr ground = scene::makeGroundTexture(rng);
  const QImage before = ground->image.copy();
  scene::drawLogoOverlay(*ground, QImage());
  EXPECT_EQ(ground->version, 0u);
  EXPECT_EQ(before, ground->image);
}

}  // namespace
}  // namespace tindrel::gl
