#pragma once
// Sizes of the roof covering, whatever the roof; feet.
#include "engine/dims.h"

namespace tindrel::engine {

// Roof sheathing is always a separate 7/16 in sheet, whatever the wall siding.
inline constexpr double kRoofSheathing = LUMBER_DIMS.sheathing;
// Shingles overhang the rafter ends and the rake framing by this much.
inline constexpr double kShingleReach = inches(1);
// The eave fascia hangs this far below the rafters' top at the tail.
inline constexpr double kEaveFasciaDrop = inches(0.25);
inline constexpr double kDripSheet = inches(0.024);
// A drip edge's flange on the sheathing and its leg down the edge.
inline constexpr double kDripFlange = inches(2);
inline constexpr double kDripLeg = inches(2);
// An overhang must exceed this to get a soffit under it.
inline constexpr double kSoffitThreshold = 0.05;

}  // namespace tindrel::engine
