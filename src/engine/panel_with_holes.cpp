#include "engine/panel_with_holes.h"

#include <algorithm>

#include "engine/primitives.h"

namespace tindrel::engine {

void addPanelWithHoles(TriangleBuffer& buffer, double x0, double y0, double z0, double x1,
                       double y1, double z1, const std::vector<PanelHole>& holes) {
  if (holes.empty()) {
    addBox(buffer, x0, y0, z0, x1, y1, z1);
    return;
  }
  const bool alongX = x1 - x0 > y1 - y0;
  // One piece of the panel from a to b along its run; the thickness is used whole.
  const auto piece = [&](double a, double b, double zb, double zt) {
    if (alongX) {
      addBox(buffer, a, y0, zb, b, y1, zt);
    } else {
      addBox(buffer, x0, a, zb, x1, b, zt);
    }
  };

  std::vector<PanelHole> sorted = holes;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const PanelHole& a, const PanelHole& b) { return a.start < b.start; });
  double cursor = alongX ? x0 : y0;
  const double runEnd = alongX ? x1 : y1;
  for (const PanelHole& hole : sorted) {
    if (hole.start > cursor) piece(cursor, hole.start, z0, z1);
    if (hole.top < z1) piece(hole.start, hole.end, hole.top, z1);
    if (hole.bottom > z0) piece(hole.start, hole.end, z0, hole.bottom);
    cursor = hole.end;
  }
  if (cursor < runEnd) piece(cursor, runEnd, z0, z1);
}

}  // namespace tindrel::engine
