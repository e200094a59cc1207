#include "viewport/texture_stretch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tindrel::viewport {

double worstTextureStretch(const std::vector<float>& triangles, const Vec3& eye,
                           const Vec3& forward) {
  double worst = 0;
  for (std::size_t t = 0; t + 9 <= triangles.size(); t += 9) {
    const float* p = triangles.data() + t;
    const Vec3 a{p[0], p[1], p[2]}, b{p[3], p[4], p[5]}, c{p[6], p[7], p[8]};
    const Vec3 toA = a - eye, toB = b - eye, toC = c - eye;
    if (dot(toA, forward) <= 0 && dot(toB, forward) <= 0 && dot(toC, forward) <= 0) continue;
    const Vec3 normal = cross(b - a, c - a);
    const double area2 = length(normal);
    if (!(area2 > 0)) continue;  // a degenerate triangle covers no pixel
    const double planeDistance = std::fabs(dot(normal, toA)) / area2;
    const double farthest = std::max({length(toA), length(toB), length(toC)});
    if (!(planeDistance > 0)) return std::numeric_limits<double>::infinity();
    worst = std::max(worst, farthest / planeDistance);
  }
  return worst;
}

}  // namespace tindrel::viewport
