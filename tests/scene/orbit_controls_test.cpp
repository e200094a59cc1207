#include "scene/orbit_controls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tindrel::scene {
namespace {

double azimuth(const Camera& c) {
  return std::atan2(c.position.y - c.target.y, c.position.x - c.target.x);
}
double distance(const Camera& c) {
  return length(c.position - c.target);
}

void settle(OrbitControls& controls) {
  for (int frame = 0; frame < 400 && controls.update(); ++frame) {
  }
}

TEST(DragAction, ModifiersSwapRotateAndPan) {
  EXPECT_EQ(dragActionFor(PointerButton::primary, false), DragAction::rotate);
  EXPECT_EQ(dragActionFor(PointerButton::primary, true), DragAction::pan);
  EXPECT_EQ(dragActionFor(PointerButton::secondary, false), DragAction::pan);
  EXPECT_EQ(dragActionFor(PointerButton::secondary, true), DragAction::rotate);
  EXPECT_EQ(dragActionFor(PointerButton::middle, false), DragAction::dolly);
}

TEST(OrbitControls, AQuarterHeightDragTurnsNinetyDegreesOnceSettled) {
  Camera camera;
  OrbitControls controls(camera);
  const double before = azimuth(camera), radius = distance(camera);
  controls.rotateBy(-225, 0, 900);
  controls.update();
  // The first frame applies a tenth of the turn.
  EXPECT_NEAR(azimuth(camera) - before, std::numbers::pi / 2 * 0.1, 1e-9);
  settle(controls);
  EXPECT_NEAR(std::remainder(azimuth(camera) - before, 2 * std::numbers::pi), std::numbers::pi / 2,
              1e-3);
  EXPECT_NEAR(distance(camera), radius, 1e-9);
  EXPECT_TRUE(controls.settled());
}

TEST(OrbitControls, PolarAngleStopsAtThePoles) {
  Camera camera;
  OrbitControls controls(camera);
  controls.rotateBy(0, 5000, 900);  // dragging down lifts the camera, far past the top
  settle(controls);
  EXPECT_GT(camera.position.z, camera.target.z);
  EXPECT_NEAR(camera.position.x, camera.target.x, 1e-3);
  EXPECT_NEAR(camera.position.y, camera.target.y, 1e-3);
}

TEST(OrbitControls, WheelStepsScaleTheDistance) {
  struct Case {
    double delta, factor;
  };
  for (const Case& c : {Case{100, 0.95}, Case{-100, 1 / 0.95}, Case{16, std::pow(0.95, 0.16)},
                        Case{-250, std::pow(0.95, -2.5)}}) {
    Camera camera;
    OrbitControls controls(camera);
    const double before = distance(camera);
    controls.dollyByWheel(c.delta);
    controls.update();
    EXPECT_NEAR(distance(camera) / before, c.factor, 1e-12) << c.delta;
    EXPECT_FALSE(controls.update());  // dolly is not damped
  }
}

TEST(OrbitControls, PanMovesTargetAndCameraTogether) {
  Camera camera;
  OrbitControls controls(camera);
  const Vec3 offset = camera.position - camera.target;
  const Vec3 startTarget = camera.target;
  controls.panBy(100, 0, 900);
  settle(controls);
  const Vec3 moved = camera.target - startTarget;
  // The target's plane follows the pointer: 100 px of a 900 px view at the target's depth.
  const double expected = 2 * length(offset) * std::tan(25 * std::numbers::pi / 180) * 100 / 900;
  EXPECT_NEAR(length(moved), expected, 1e-3);
  EXPECT_NEAR(length(camera.position - camera.target - offset), 0, 1e-6);
  EXPECT_NEAR(dot(moved, offset), 0, 1e-6);  // in the screen plane
}

TEST(OrbitControls, DisabledOrIdleControlsLeaveTheCameraExactlyAlone) {
  Camera camera;
  camera.position = {1, 2, 3};
  camera.target = {4, 5, 6};
  OrbitControls controls(camera);
  EXPECT_FALSE(controls.update());
  controls.enabled = false;
  controls.rotateBy(300, 300, 900);
  controls.dollyByWheel(100);
  controls.update();
  EXPECT_EQ(camera.position, (Vec3{1, 2, 3}));
  EXPECT_EQ(camera.target, (Vec3{4, 5, 6}));
}

}  // namespace
}  // namespace tindrel::scene
