// Lines wider than one pixel, drawn as screen-space quads (the core profile has no wide
// GL lines), measured in the picture.
#include "render_fixture.h"

namespace tindrel::gl {
namespace {

using testing::colorDistance;

class RenderWideLinesTest : public testing::RenderTest {
 protected:
  void TearDown() override {
    if (renderer_) renderer_->renderer().setWideLines({}, 0, 1);
  }
  // Rows of the picture's middle column that show the line's colour.
  static int coveredRows(const QImage& picture, const QColor& color) {
    int rows = 0;
    for (int y = 0; y < picture.height(); ++y) {
      rows += colorDistance(picture.pixelColor(kWidth / 2, y), color) <= 12;
    }
    return rows;
  }
};

TEST_F(RenderWideLinesTest, AreAsManyPixelsWideAsAsked) {
  // A horizontal segment straight ahead, centred on the picture's middle row boundary.
  const scene::Camera camera = cameraAt({0, 0, 5}, {0, 10, 5});
  const QColor outline(0x00, 0xaa, 0xff);
  for (const float width : {2.0f, 6.0f}) {
    renderer_->renderer().setWideLines({-1, 10, 5, 1, 10, 5}, 0x00aaff, width);
    EXPECT_EQ(coveredRows(draw({}, camera), outline), static_cast<int>(width)) << width;
  }
}

TEST_F(RenderWideLinesTest, ClearingThemRemovesThem) {
  const scene::Camera camera = cameraAt({0, 0, 5}, {0, 10, 5});
  renderer_->renderer().setWideLines({-1, 10, 5, 1, 10, 5}, 0x00aaff, 2);
  renderer_->renderer().setWideLines({}, 0x00aaff, 2);
  EXPECT_EQ(coveredRows(draw({}, camera), QColor(0x00, 0xaa, 0xff)), 0);
}

}  // namespace
}  // namespace tindrel::gl
