#pragma once
// An axis-aligned box in the engine's coordinates (feet) that holds one member group: a
// triangle of the group's part belongs to the group when its centroid lies inside, bounds
// included. Faces two groups share (the butt joint of two rafter halves on the ridge line)
// lie on both boxes' bounds.
#include <algorithm>

namespace tindrel::structure {

struct Region {
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0, z0 = 0, z1 = 0;

  bool holds(double x, double y, double z) const {
    return x0 <= x && x <= x1 && y0 <= y && y <= y1 && z0 <= z && z <= z1;
  }
  bool empty() const { return !(x0 < x1 && y0 < y1 && z0 < z1); }
};

// The box spanning both corners in whatever order they come, grown by `margin` on every side
// so that faces on its bounds stay inside despite the triangles' float rounding.
inline Region regionBetween(double xa, double xb, double ya, double yb, double za, double zb,
                            double margin = 1e-3) {
  return {std::min(xa, xb) - margin, std::max(xa, xb) + margin, std::min(ya, yb) - margin,
          std::max(ya, yb) + margin, std::min(za, zb) - margin, std::max(za, zb) + margin};
}

}  // namespace tindrel::structure
