#pragma once
// A wall's own coordinates: positions along it and depths across it.
//
// Along the wall runs x on "south" and "north" and y on "west" and "east", from 0 at the west
// or south outer corner. Depths are measured inward from the wall's outer face (y 0, y DEPTH,
// x 0 or x WIDTH); a negative depth lies outside the wall, where trim and hardware sit.
#include "engine/engine_input.h"
#include "engine/triangle_buffer.h"

namespace tindrel::engine {

// A range of the across-wall coordinate, low to high.
struct AcrossSpan {
  double lo, hi;
};

class WallPlanes {
 public:
  WallPlanes(Wall wall, double width, double depth);

  bool alongX() const { return alongX_; }
  // The across-wall coordinates of the depths d0..d1.
  AcrossSpan across(double d0, double d1) const;
  // A box over a0..a1 along the wall, the span across it and z0..z1; the along-wall corners
  // are passed in the order given.
  void box(TriangleBuffer& buffer, double a0, double a1, AcrossSpan span, double z0,
           double z1) const;
  // A piece over a0..a1 whose underside and top run from zb0, zt0 at a0 to zb1, zt1 at a1.
  void slopedBox(TriangleBuffer& buffer, double a0, double a1, AcrossSpan span, double zb0,
                 double zt0, double zb1, double zt1) const;

 private:
  bool alongX_;
  double outerFace_;
  double inward_;  // +1 or -1 along the across-wall axis
};

}  // namespace tindrel::engine
