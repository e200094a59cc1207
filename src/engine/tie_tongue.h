#pragma once
// The tongue of a hurricane tie: a trapezoid of sheet folded down a bearing wall's outer face,
// from the full width of the tie's top strip to a narrow bottom edge, closed on its two broad
// faces and its two slanted edges.
#include "engine/triangle_buffer.h"

namespace tindrel::engine {

struct TieTongue {
  bool alongX;          // the wall runs along x (else along y)
  double a, b;          // along the wall: the ends of the top edge
  double l, r;          // the ends of the bottom edge
  double outer, inner;  // across the wall: the sheet's outer and inner faces
  double top, bottom;   // heights of the top and bottom edges
};

// The order of the tongue's triangles. Each slanted edge is a quad cut into two triangles: the
// gable roof cuts it from the outer top corner, the shed roof from the inner one, and the shed
// roof's north ties turn every triangle the other way. Saved framing keeps these orders.
enum class TongueLayout { gable, shedSouth, shedNorth };

// Eight addTriangle chunks: the outer face, the inner face, the edge at a, the edge at b.
void addTieTongue(TriangleBuffer& buffer, const TieTongue& tongue, TongueLayout layout);

}  // namespace tindrel::engine
