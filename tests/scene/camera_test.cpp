// The camera's projection, the sidebar view offset and the fit to the model.
#include "scene/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tindrel::scene {
namespace {

constexpr double kWidth = 1400;
constexpr double kHeight = 900;

Camera sizedCamera() {
  Camera camera;
  resizeCamera(camera, kWidth, kHeight);
  return camera;
}

TEST(Camera, StartsAtTheDesignedPlacement) {
  const Camera camera;
  EXPECT_EQ(camera.position, (Vec3{25, -20, 15}));
  EXPECT_EQ(camera.target, (Vec3{5, 6, 4}));
  EXPECT_EQ(camera.up, (Vec3{0, 0, 1}));
  EXPECT_EQ(camera.aspect, 1);
}

TEST(Camera, ProjectsWithAFiftyDegreeVerticalFieldAndZUp) {
  Camera camera = sizedCamera();
  camera.position = {0, 0, 0};
  camera.target = {0, 10, 0};  // looking north
  const double halfAngle = 25 * std::numbers::pi / 180;

  const ScreenPoint ahead = projectToScreen(camera, {0, 10, 0}, kWidth, kHeight);
  EXPECT_NEAR(ahead.x, kWidth / 2, 1e-6);
  EXPECT_NEAR(ahead.y, kHeight / 2, 1e-6);
  EXPECT_TRUE(ahead.inFront);

  // 25° above the view axis lands on the top edge; higher z is higher in the picture.
  const ScreenPoint top =
      projectToScreen(camera, {0, 10, 10 * std::tan(halfAngle)}, kWidth, kHeight);
  EXPECT_NEAR(top.y, 0, 1e-6);
  // East is to the right when looking north.
  const ScreenPoint east = projectToScreen(camera, {1, 10, 0}, kWidth, kHeight);
  EXPECT_GT(east.x, kWidth / 2);
  EXPECT_FALSE(projectToScreen(camera, {0, -10, 0}, kWidth, kHeight).inFront);
}

TEST(Camera, NearAndFarPlanesBoundTheDepthRange) {
  Camera camera = sizedCamera();
  camera.position = {0, 0, 0};
  camera.target = {0, 1, 0};
  const Mat4 toClip = camera.projectionMatrix() * camera.viewMatrix();
  EXPECT_NEAR(transformPoint(toClip, {0, 0.1, 0}).z, -1, 1e-9);
  EXPECT_NEAR(transformPoint(toClip, {0, 500, 0}).z, 1, 1e-9);
}

TEST(Camera, AZeroSizedViewportKeepsTheAspect) {
  Camera camera = sizedCamera();
  resizeCamera(camera, 0, 600);
  resizeCamera(camera, 800, 0);
  EXPECT_DOUBLE_EQ(camera.aspect, kWidth / kHeight);
}

TEST(SidebarViewOffset, MovesTheTargetToTheCentreOfTheUncoveredPart) {
  struct Case {
    const char* name;
    std::optional<ScreenRect> panel;
    double expectedTargetX;
  };
  const ScreenRect surface{0, 0, kWidth, kHeight};
  const Case cases[] = {
      {"expanded 320 px panel", ScreenRect{0, 0, 320, kHeight}, kWidth / 2 + 160},
      {"panel partly off the surface", ScreenRect{-100, 0, 320, kHeight}, kWidth / 2 + 110},
      {"collapsed (no panel)", std::nullopt, kWidth / 2},
      {"panel beside the surface", ScreenRect{kWidth + 10, 0, 320, kHeight}, kWidth / 2},
      {"panel covering everything", ScreenRect{-10, 0, kWidth + 20, kHeight}, kWidth / 2},
  };
  for (const Case& c : cases) {
    Camera camera = sizedCamera();
    applySidebarViewOffset(camera, surface, c.panel);
    const ScreenPoint target = projectToScreen(camera, camera.target, kWidth, kHeight);
    EXPECT_NEAR(target.x, c.expectedTargetX, 1e-6) << c.name;
    EXPECT_NEAR(target.y, kHeight / 2, 1e-6) << c.name;
  }
}

TEST(SidebarViewOffset, CollapsingClearsTheOffsetAndTheCameraNeverMoves) {
  Camera camera = sizedCamera();
  const ScreenRect surface{0, 0, kWidth, kHeight};
  applySidebarViewOffset(camera, surface, ScreenRect{0, 0, 320, kHeight});
  ASSERT_TRUE(camera.viewOffset.has_value());
  applySidebarViewOffset(camera, surface, std::nullopt);
  EXPECT_FALSE(camera.viewOffset.has_value());
  applySidebarViewOffset(camera, ScreenRect{0, 0, 0, kHeight}, ScreenRect{0, 0, 320, kHeight});
  EXPECT_FALSE(camera.viewOffset.has_value());
  EXPECT_EQ(camera.position, Camera::kInitialPosition);
  EXPECT_EQ(camera.target, Camera::kInitialTarget);
}

SceneObject boxObject(Bounds bounds, bool visible) {
  SceneObject object;
  object.bounds = bounds;
  object.positions = {bounds.min[0], bounds.min[1], bounds.min[2], bounds.max[0], bounds.max[1],
                      bounds.max[2], bounds.max[0], bounds.min[1], bounds.min[2]};
  object.visible = visible;
  return object;
}

TEST(FitCameraTarget, AimsAtTheCentreOfEveryObjectHiddenOnesIncluded) {
  Camera camera = sizedCamera();
  const std::vector<SceneObject> objects = {boxObject({{{0, 0, 0}}, {{10, 16, 4}}}, true),
                                            boxObject({{{2, 2, 4}}, {{8, 14, 12}}}, false)};
  ASSERT_TRUE(fitCameraTarget(camera, objects));
  EXPECT_EQ(camera.target, (Vec3{5, 8, 6}));
  EXPECT_EQ(camera.position, Camera::kInitialPosition);
}

TEST(FitCameraTarget, NothingToAimAtLeavesTheTarget) {
  Camera camera = sizedCamera();
  EXPECT_FALSE(fitCameraTarget(camera, {}));
  EXPECT_FALSE(fitCameraTarget(camera, {SceneObject{}}));  // an object without geometry
  EXPECT_EQ(camera.target, Camera::kInitialTarget);
}

}  // namespace
}  // namespace tindrel::scene
