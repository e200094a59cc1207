#include "engine/wall_planes.h"

#include <algorithm>

#include "engine/primitives.h"

namespace tindrel::engine {

WallPlanes::WallPlanes(Wall wall, double width, double depth)
    : alongX_(wall == Wall::south || wall == Wall::north),
      outerFace_(wall == Wall::north  ? depth
                 : wall == Wall::east ? width
                                      : 0.0),
      inward_(wall == Wall::north || wall == Wall::east ? -1.0 : 1.0) {}

AcrossSpan WallPlanes::across(double d0, double d1) const {
  // On the north and east walls the outer face is the high end, so inward is downhill.
  const double c0 = inward_ > 0 ? outerFace_ + d0 : outerFace_ - d0;
  const double c1 = inward_ > 0 ? outerFace_ + d1 : outerFace_ - d1;
  return {std::min(c0, c1), std::max(c0, c1)};
}

void WallPlanes::box(TriangleBuffer& buffer, double a0, double a1, AcrossSpan span, double z0,
                     double z1) const {
  if (alongX_) {
    addBox(buffer, a0, span.lo, z0, a1, span.hi, z1);
  } else {
    addBox(buffer, span.lo, a0, z0, span.hi, a1, z1);
  }
}

void WallPlanes::slopedBox(TriangleBuffer& buffer, double a0, double a1, AcrossSpan span,
                           double zb0, double zt0, double zb1, double zt1) const {
  if (alongX_) {
    addSlopedBoxX(buffer, a0, a1, span.lo, span.hi, zb0, zt0, zb1, zt1);
  } else {
    addSlopedBoxY(buffer, span.lo, span.hi, a0, a1, zb0, zt0, zb1, zt1);
  }
}

}  // namespace tindrel::engine
