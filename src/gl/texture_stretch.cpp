#include "gl/texture_stretch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tindrel::gl {

double worstTextureStretch(const std::vector<float>& triangles, const scene::Vec3& eye,
                           const scene::Vec3& forward) {
  double worst = 0;
  for (std::size_t t = 0; t + 9 <= triangles.size(); t += 9) {
    const float* p = triangles.data() + t;
    const scene::Vec3 a{p[0], p[1], p[2]}, b{p[3], p[4], p[5]}, c{p[6], p[7], p[8]};
    const scene::Vec3 toA = a - eye, toB = b - eye, toC = c - eye;
    if (scene::dot(toA, forward) <= 0 && scene::dot(toB, forward) <= 0 &&
        scene::dot(toC, forward) <= 0)
      continue;
    const scene::Vec3 normal = scene::cross(b - a, c - a);
    const double area2 = scene::length(normal);
    if (!(area2 > 0)) continue;  // a degenerate triangle covers no pixel
    const double planeDistance = std::fabs(scene::dot(normal, toA)) / area2;
    const double farthest = std::max({scene::length(toA), scene::length(toB), scene::length(toC)});
    if (!(planeDistance > 0)) return std::numeric_limits<double>::infinity();
    worst = std::max(worst, farthest / planeDistance);
  }
  return worst;
}

}  // namespace tindrel::gl
