#pragma once
// The gable ends over the south and north walls, the same for every roof that has them: studs
// up to the roof's outline, the framing of the doors and windows set in them, and their
// cladding. Only the outline differs from roof to roof: a gable roof's breaks once, at the
// ridge; a gambrel's three times, at its knees and its ridge.
#include <functional>
#include <vector>

#include "engine/build_context.h"
#include "engine/roof_profile.h"

namespace tindrel::engine {

struct GableEndOutline {
  double width;
  double eave, ridge;  // levels
  // The end rafters' underside at x: where the gable studs and king studs stop.
  std::function<double(double x)> studTop;
  // The top of the gable cladding at x: the same outline, as the roof works it out from the
  // walls rather than from the rafters.
  std::function<double(double x)> claddingTop;
  // The corners of the cladding's top, west to east; the cladding is split there so its panels
  // meet plumb, as sheets do.
  std::vector<OutlinePoint> breaks;
  // With no rake framing the siding closes the end rafters' faces: their top edge across the
  // wall, corner by corner from the west wall to the east wall.
  std::vector<OutlinePoint> rafterTop;
  bool rakeFraming;
};

// Gable studs, then the framing of the gable openings, then the cladding; each south then
// north.
void buildGableEnds(BuildContext& ctx, const GableEndOutline& outline);

// The openings of one gable end, in the wall's order.
std::vector<WallOpening> gableOpeningsOf(const BuildContext& ctx, Wall wall);

// The siding and sheathing of one gable end, around its openings (gable_end_cladding.cpp).
void buildGableCladding(BuildContext& ctx, const GableEndOutline& outline, Wall wall);

}  // namespace tindrel::engine
