#pragma once
// The box outlined around the selected wall, door or window, as plain line segments.
#include <cstdint>
#include <optional>
#include <vector>

#include "model/record.h"
#include "selection/selection.h"

namespace tindrel::selection {

inline constexpr std::uint32_t kSelectionOutlineColor = 0x00AAFF;
inline constexpr float kSelectionOutlineWidth = 2;  // pixels

struct OutlineBox {
  Point3 min;
  Point3 max;
};

// Walls: the full wall up to WALL_HEIGHT, reaching 0.1 ft past the outer face. Doors and
// windows: their opening through the wall, 0.1 ft proud of both faces. Gable ends, the roof
// and the floor have no outline, nor has an opening the geometry does not hold.
std::optional<OutlineBox> selectionOutlineBox(const Selection& selection,
                                              const model::ShedConfig& design,
                                              const SelectionGeometry* geometry);

// The box's 12 edges as line segments, 6 floats (x, y, z, x, y, z) each.
std::vector<float> boxEdgeSegments(const OutlineBox& box);

}  // namespace tindrel::selection
