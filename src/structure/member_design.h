#pragma once
// A rafter, joist or header of a given lumber under area loads, turned into the beam the span
// checks solve: adjusted design values, load combinations and the deflection limit.
#include <optional>
#include <string_view>

#include "structure/beam_spans.h"
#include "structure/lumber_section.h"
#include "structure/wood_values.h"

namespace tindrel::structure {

enum class MemberKind : unsigned char { rafter, ceilingJoist, floorJoist, header };

// "rafter", "ceiling-joist", "floor-joist", "header".
std::string_view memberKindName(MemberKind kind);
std::optional<MemberKind> memberKindFromName(std::string_view name);

// The span over the allowed deflection under live or snow load, from IRC (2018) Table R301.7:
// rafters steeper than 3 in 12 with no finished ceiling L/180, ceilings with flexible finishes
// and all other members L/240, floors L/360. A slope not given counts as steep.
double defaultDeflectionLimit(MemberKind kind, bool finishedCeiling = false, double slope = 1.0);

// Headers are two plies on edge with a spacer, as the engine frames them.
inline constexpr int kHeaderPlies = 2;

// Pounds per square foot of plan. `live` is the roof live load on rafters and headers and the
// occupancy live load on joists; `snow` is the roof snow load.
struct AreaLoads {
  double dead = 0;
  double live = 0;
  double snow = 0;
};

struct MemberCase {
  MemberKind kind = MemberKind::rafter;
  Species species = Species::spf;
  Grade grade = Grade::no2;
  LumberSize size;
  // Feet of floor or roof each member carries across: its spacing, or for a header the
  // tributary width of roof bearing on it.
  double tributaryFeet = 0;
  AreaLoads loads;
  double wallAbove = 0;  // pounds per foot of wall dead load on a header
  double deflectionLimit = 180;
  // The depth as built when the engine cut the member shallower than its board (a header
  // under a wall's top plates); the board's own depth otherwise.
  std::optional<double> depthInches;
};

// The size factor and, for members at most 24 in apart, the repetitive member factor go into
// the bending value; every member's load combinations are dead alone, dead + live and dead +
// snow (ASCE 7-16 2.4.1), each with its load duration factor.
BeamDesign beamDesign(const MemberCase& member);

}  // namespace tindrel::structure
