#pragma once
// The perspective camera: world coordinates unchanged (feet, x east, y north, z up), up +z.
// The orbit target travels with the camera because every placement, fit and orbit is about it.
#include <optional>
#include <vector>

#include "scene/scene_object.h"
#include "scene/transform.h"

namespace tindrel::scene {

// A sub-rectangle of a larger virtual picture, in pixels: the projection window is cut from
// the full picture exactly as this rectangle is cut from the full size.
struct ViewOffset {
  double fullWidth = 0;
  double fullHeight = 0;
  double offsetX = 0;
  double offsetY = 0;
  double width = 0;
  double height = 0;
};

struct Camera {
  static constexpr Vec3 kInitialPosition{25, -20, 15};
  static constexpr Vec3 kInitialTarget{5, 6, 4};

  Vec3 position = kInitialPosition;
  Vec3 target = kInitialTarget;  // the orbit target the camera looks at
  Vec3 up{0, 0, 1};
  double fovYDegrees = 50;
  double nearPlane = 0.1;
  double farPlane = 500;
  double aspect = 1;  // width ÷ height; 1 until the first size is known
  std::optional<ViewOffset> viewOffset;

  Mat4 viewMatrix() const { return lookAt(position, target, up); }
  Mat4 projectionMatrix() const;
};

// On-screen rectangle in logical pixels.
struct ScreenRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  double right() const { return left + width; }
};

// The viewport area changed size: aspect follows it. A zero width or height changes nothing.
void resizeCamera(Camera& camera, double width, double height);

// Shifts the projection so that the target shows at the centre of the part of `surface` that
// the customize panel leaves uncovered. `expandedPanel` is the panel's rectangle while it is
// expanded and present, nothing otherwise.
void applySidebarViewOffset(Camera& camera, const ScreenRect& surface,
                            const std::optional<ScreenRect>& expandedPanel);

// Aims the camera at the centre of the box around every object (hidden ones included)
// without moving it. Returns false, changing nothing, when there is nothing to aim at; the
// caller then re-applies the sidebar offset either way.
bool fitCameraTarget(Camera& camera, const std::vector<SceneObject>& meshes);

// Pixel coordinates (origin top left, y down) of a world point in a picture of the given
// size, and whether it lies in front of the camera.
struct ScreenPoint {
  double x = 0;
  double y = 0;
  bool inFront = false;
};
ScreenPoint projectToScreen(const Camera& camera, const Vec3& world, double width, double height);

}  // namespace tindrel::scene
