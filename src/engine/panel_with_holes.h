#pragma once
// Cladding panels with rectangular openings cut out.
#include <vector>

#include "engine/triangle_buffer.h"

namespace tindrel::engine {

// An opening in a panel: start and end along the panel's long direction, bottom and top.
struct PanelHole {
  double start, end, bottom, top;
};

// The panel (x0, y0, z0)..(x1, y1, z1) as boxes around the holes. It runs along x when it is
// longer in x than in y, else along y. Holes are not clipped to the panel: one reaching past
// its bottom or top simply leaves no piece there.
void addPanelWithHoles(TriangleBuffer& buffer, double x0, double y0, double z0, double x1,
                       double y1, double z1, const std::vector<PanelHole>& holes);

}  // namespace tindrel::engine
