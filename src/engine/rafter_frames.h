#pragma once
// The row of rafter frames under a roof with gable ends, laid out the same for every such roof:
// an end frame over each gable wall, the rake framing beyond them, then the common frames at
// the rafter spacing with their ties and hurricane ties. What a frame is made of is the roof's
// own: a gable roof's is a pair of rafters with a gusset at the ridge, a gambrel's four rafters
// with gussets at the knees and the ridge.
#include <functional>

#include "engine/build_context.h"
#include "engine/roof_geometry.h"

namespace tindrel::engine {

struct RafterFrame {
  // Draws and lists the rafters of one frame whose low face is at y.
  std::function<void(double y)> addRafters;
  // Draws the gussets on one face of a frame, from y0 to y1.
  std::function<void(double y0, double y1)> addGussets;
  // The rafters' underside and top edge at x, between which a lookout fits.
  std::function<double(double x)> rafterUnderside, rafterTop;
  // A rafter tie on every this many common frames, counted from the south.
  int tieEvery;
};

void buildRafterFrames(BuildContext& ctx, const GabledRoof& roof, const RafterFrame& frame);

}  // namespace tindrel::engine
