#include "scene/camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "scene/scene_assembly.h"

namespace tindrel::scene {

Mat4 Camera::projectionMatrix() const {
  const double top0 = nearPlane * std::tan(fovYDegrees * std::numbers::pi / 360.0);
  double height = 2 * top0;
  double width = aspect * height;
  double left = -0.5 * width;
  double top = top0;
  if (viewOffset && viewOffset->fullWidth > 0 && viewOffset->fullHeight > 0) {
    const ViewOffset& v = *viewOffset;
    left += v.offsetX * width / v.fullWidth;
    top -= v.offsetY * height / v.fullHeight;
    width *= v.width / v.fullWidth;
    height *= v.height / v.fullHeight;
  }
  return frustum(left, left + width, top - height, top, nearPlane, farPlane);
}

void resizeCamera(Camera& camera, double width, double height) {
  if (!(width > 0) || !(height > 0)) return;
  camera.aspect = width / height;
}

void applySidebarViewOffset(Camera& camera, const ScreenRect& surface,
                            const std::optional<ScreenRect>& expandedPanel) {
  camera.viewOffset.reset();
  if (!(surface.width > 0)) return;
  double overlap = 0;
  if (expandedPanel) {
    overlap = std::max(0.0, std::min(expandedPanel->right(), surface.right()) -
                                std::max(expandedPanel->left, surface.left));
  }
  if (overlap > 0 && overlap < surface.width) {
    // Sliding the projection window left by half the covered width moves the picture right
    // by as much, which centres the target in what the panel leaves visible.
    camera.viewOffset =
        ViewOffset{surface.width, surface.height, -overlap / 2, 0, surface.width, surface.height};
  }
}

bool fitCameraTarget(Camera& camera, const std::vector<SceneObject>& meshes) {
  if (meshes.empty()) return false;
  const Bounds box = boundsOf(meshes);
  if (box.empty()) return false;
  camera.target = {(box.min[0] + static_cast<double>(box.max[0])) / 2,
                   (box.min[1] + static_cast<double>(box.max[1])) / 2,
                   (box.min[2] + static_cast<double>(box.max[2])) / 2};
  return true;
}

ScreenPoint projectToScreen(const Camera& camera, const Vec3& world, double width, double height) {
  const Vec3 eye = transformPoint(camera.viewMatrix(), world);
  const Vec3 ndc = transformPoint(camera.projectionMatrix(), eye);
  return {(ndc.x + 1) / 2 * width, (1 - ndc.y) / 2 * height, eye.z < 0};
}

}  // namespace tindrel::scene
