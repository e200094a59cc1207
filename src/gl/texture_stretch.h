#pragma once
// How stretched a surface's texture can look from the camera: on a plane seen at a grazing
// angle one pixel covers a long thin strip of texture, about (distance to the point) ÷
// (distance to the plane) times longer than wide. Anisotropic filtering follows that strip;
// Mesa's software rasteriser does so at a cost that grows without bound with the stretch
// (a minute for one frame with the camera a few inches above the ground), so surfaces
// stretched beyond a limit are drawn without it.
#include <vector>

#include "scene/transform.h"

namespace tindrel::gl {

// Beyond this stretch a surface is drawn without anisotropic filtering. Every view of a
// design from outside it, down to about 3 ft above the ground, stays below it.
inline constexpr double kMaxAnisotropicStretch = 32;

// The largest stretch over the triangles (9 floats each) that lie at least partly in front of
// the camera at `eye` looking along `forward`; 0 for none, infinity for a plane through the eye.
double worstTextureStretch(const std::vector<float>& triangles, const scene::Vec3& eye,
                           const scene::Vec3& forward);

}  // namespace tindrel::gl
