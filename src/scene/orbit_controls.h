#pragma once
// Orbit controls about the camera's target, around the z axis (the camera's up).
//
// Pointer input accumulates pending motion; each frame `update` applies a tenth of the
// pending rotation and pan and keeps the rest, so the camera glides to a stop. Dolly is
// applied whole at the next update.
#include "scene/camera.h"

namespace tindrel::scene {

enum class PointerButton { primary, secondary, middle };
enum class DragAction { none, rotate, pan, dolly };

// Primary rotates and secondary pans; Ctrl, ⌘ or Shift swaps the two. Middle dollies.
DragAction dragActionFor(PointerButton button, bool modifierHeld);

class OrbitControls {
 public:
  static constexpr double kDampingFactor = 0.1;
  static constexpr double kDollyBase = 0.95;

  explicit OrbitControls(Camera& camera) : camera_(camera) {}

  bool enabled = true;

  // Pointer motion in logical pixels over a viewport `viewHeight` pixels tall: a drag over the
  // full height turns 360°.
  void rotateBy(double dxPixels, double dyPixels, double viewHeight);
  // Moves in the screen plane so that the point at the target's depth follows the pointer.
  void panBy(double dxPixels, double dyPixels, double viewHeight);
  // Wheel delta in pixels (a line is 16, a page 100); positive rolls forward and moves closer.
  void dollyByWheel(double deltaPixels);
  // Middle-button drag: moving up (negative dy) moves closer.
  void dollyByDrag(double dyPixels);
  // Two-finger pinch: the ratio of the new finger distance to the old one.
  void dollyByPinch(double scale);

  // Applies damping and moves the camera; returns true while anything is still moving.
  bool update();
  // True when an update would not change the camera.
  bool settled() const;

 private:
  Camera& camera_;
  double pendingTheta_ = 0;  // azimuth about z
  double pendingPhi_ = 0;    // polar angle from +z
  Vec3 pendingPan_{};
  double pendingScale_ = 1;
};

}  // namespace tindrel::scene
