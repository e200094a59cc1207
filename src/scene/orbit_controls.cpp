#include "scene/orbit_controls.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tindrel::scene {

namespace {
// Below this the pending motion moves the picture by a small fraction of a pixel (a full
// turn spans a viewport height), so the glide ends and redrawing stops.
constexpr double kSettledAngle = 1e-4;
constexpr double kSettledDistance = 1e-4;

double fovRadians(const Camera& c) {
  return c.fovYDegrees * std::numbers::pi / 180;
}
}  // namespace

DragAction dragActionFor(PointerButton button, bool modifierHeld) {
  switch (button) {
    case PointerButton::primary:
      return modifierHeld ? DragAction::pan : DragAction::rotate;
    case PointerButton::secondary:
      return modifierHeld ? DragAction::rotate : DragAction::pan;
    case PointerButton::middle:
      return DragAction::dolly;
  }
  return DragAction::none;
}

void OrbitControls::rotateBy(double dx, double dy, double viewHeight) {
  if (!enabled || viewHeight <= 0) return;
  const double turn = 2 * std::numbers::pi / viewHeight;
  // Dragging right swings the camera left around the target, as if turning the model right.
  pendingTheta_ -= dx * turn;
  pendingPhi_ -= dy * turn;
}

void OrbitControls::panBy(double dx, double dy, double viewHeight) {
  if (!enabled || viewHeight <= 0) return;
  const Vec3 offset = camera_.position - camera_.target;
  // The visible height at the target's depth, so one pixel of pointer motion moves the
  // target's plane by one pixel.
  const double visibleHeight = 2 * length(offset) * std::tan(fovRadians(camera_) / 2);
  const double feetPerPixel = visibleHeight / viewHeight;
  const Vec3 forward = normalized(camera_.target - camera_.position);
  const Vec3 right = normalized(cross(forward, camera_.up));
  const Vec3 screenUp = cross(right, forward);
  pendingPan_ = pendingPan_ + right * (-dx * feetPerPixel) + screenUp * (dy * feetPerPixel);
}

void OrbitControls::dollyByWheel(double delta) {
  if (!enabled || delta == 0) return;
  const double factor = std::pow(kDollyBase, std::fabs(delta) / 100);
  pendingScale_ = delta > 0 ? pendingScale_ * factor : pendingScale_ / factor;
}

void OrbitControls::dollyByDrag(double dy) {
  dollyByWheel(-dy);
}

void OrbitControls::dollyByPinch(double scale) {
  if (!enabled || !(scale > 0) || !std::isfinite(scale)) return;
  pendingScale_ /= scale;
}

bool OrbitControls::settled() const {
  return std::fabs(pendingTheta_) < kSettledAngle && std::fabs(pendingPhi_) < kSettledAngle &&
         length(pendingPan_) < kSettledDistance && pendingScale_ == 1;
}

bool OrbitControls::update() {
  // Nothing pending: leave the camera exactly where it is (a camera given at start included).
  if (settled()) return false;
  const Vec3 offset = camera_.position - camera_.target;
  double radius = length(offset);
  double theta = std::atan2(offset.y, offset.x);
  double phi = radius > 0 ? std::acos(std::clamp(offset.z / radius, -1.0, 1.0)) : 0;

  theta += pendingTheta_ * kDampingFactor;
  // The polar angle stays within 0°…180° (a hair inside, so the view direction never
  // lines up with the up vector).
  constexpr double kEpsilon = 1e-6;
  phi = std::clamp(phi + pendingPhi_ * kDampingFactor, kEpsilon, std::numbers::pi - kEpsilon);
  radius *= pendingScale_;

  camera_.target = camera_.target + pendingPan_ * kDampingFactor;
  const double sinPhi = std::sin(phi);
  camera_.position =
      camera_.target + Vec3{radius * sinPhi * std::cos(theta), radius * sinPhi * std::sin(theta),
                            radius * std::cos(phi)};

  pendingTheta_ *= 1 - kDampingFactor;
  pendingPhi_ *= 1 - kDampingFactor;
  pendingPan_ = pendingPan_ * (1 - kDampingFactor);
  pendingScale_ = 1;
  if (settled()) {
    pendingTheta_ = pendingPhi_ = 0;
    pendingPan_ = {};
  }
  return !settled();
}

}  // namespace tindrel::scene
