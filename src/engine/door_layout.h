#pragma once
// Leaf count and heights of a door, shared by its leaves and by the trim on their faces.
#include "engine/dims.h"
#include "engine/openings.h"

namespace tindrel::engine {

// Clearance between a leaf and the rough opening, at the sides, the bottom and the top.
inline constexpr double kLeafClearance = inches(0.25);

inline int leafCount(const DoorEntry& door) {
  return door.isDouble ? 2 : 1;
}

struct LeafHeights {
  double zb, zt, mid;
};

// The opening's bottom is the floor, or for a gable door its raised bottom.
inline LeafHeights leafHeights(const PlacedDoor& door) {
  const double base = door.opening.zBot;
  const double zb = base + kLeafClearance;
  const double zt = base + door.entry.height / 12 - kLeafClearance;
  return {zb, zt, zb + (zt - zb) / 2};
}

}  // namespace tindrel::engine
