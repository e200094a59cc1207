#pragma once
// The roof as the structural check sees it, read from the engine's own layout: a list of
// roof planes (each with its rafters' size, spacing, horizontal span and slope, and the walls
// that carry it), and for a gable the rafter ties and the ridge joint. A roof type with
// planes of its own (a gambrel's four) adds one function that lists them.
#include <optional>
#include <string>
#include <vector>

#include "engine/build_context.h"
#include "structure/lumber_section.h"
#include "structure/region.h"

namespace tindrel::structure {

// A wall under a plane's eave and the feet of roof, on plan, each foot of it carries.
struct WallBearing {
  engine::Wall wall;
  double roofFeet;
};

struct RoofPlane {
  std::string name;    // "west slope", "east slope", "single slope"
  LumberSize lumber;   // the rafters' board
  double depthInches;  // as drawn
  double spacingInches;
  double spanFeet;  // horizontal clear span, plate to ridge line or plate to plate
  double slope;     // rise per run
  std::vector<WallBearing> bearings;
  Region region;  // holds exactly this plane's rafters
};

// The ties lying on the top plates across a gable, each against a rafter pair.
struct RafterTies {
  std::vector<double> centres;  // y of each tie's middle, in layout order
  double spacingInches;         // as laid out: every second rafter pair
  double lengthFeet;            // outer face to outer face of the wall framing
  double roofStart, roofEnd;    // the roof's extent along the ridge, y
  Region region;
};

// The rafter pairs' joint at the ridge line, held by plywood gussets on its faces.
struct RidgeJoint {
  double gussetThicknessInches;
  double depthInches;  // the gussets' depth across the ridge line
  double spacingInches;
  double endPairExtraFeet;  // rake overhang beyond the end pairs' half spacing
  Region region;
};

struct RoofFramingView {
  std::vector<RoofPlane> planes;
  double runWest = 0, runEast = 0, rise = 0;  // gable: wall lines to the ridge line
  std::optional<RafterTies> ties;
  std::optional<RidgeJoint> ridge;
};

// Nothing for a roof type the engine does not frame.
RoofFramingView roofFramingOf(const engine::BuildContext& ctx);

// The height of the wall's top (eave, gable line or raked roof line) above a point along it.
double wallTopAt(const engine::BuildContext& ctx, engine::Wall wall, double along);

}  // namespace tindrel::structure
