#include "structure/member_design.h"

#include <algorithm>
#include <cmath>

#include "structure/adjustment_factors.h"

namespace tindrel::structure {

namespace {

struct KindInfo {
  MemberKind kind;
  std::string_view name;
};

constexpr KindInfo kKinds[] = {
    {MemberKind::rafter, "rafter"},
    {MemberKind::ceilingJoist, "ceiling-joist"},
    {MemberKind::floorJoist, "floor-joist"},
    {MemberKind::header, "header"},
};

// IRC (2018) Table R301.7.
constexpr double kRafterNoCeiling = 180;
constexpr double kSteepRafterSlope = 3.0 / 12;  // L/180 only above this
constexpr double kFlexibleCeilingAndOthers = 240;
constexpr double kFloors = 360;

bool carriesRoof(MemberKind kind) {
  return kind == MemberKind::rafter || kind == MemberKind::header;
}

}  // namespace

std::string_view memberKindName(MemberKind kind) {
  return kKinds[static_cast<std::size_t>(kind)].name;
}

std::optional<MemberKind> memberKindFromName(std::string_view name) {
  for (const KindInfo& info : kKinds) {
    if (info.name == name) return info.kind;
  }
  return std::nullopt;
}

double defaultDeflectionLimit(MemberKind kind, bool finishedCeiling, double slope) {
  switch (kind) {
    case MemberKind::rafter:
      if (finishedCeiling || !(std::fabs(slope) > kSteepRafterSlope)) {
        return kFlexibleCeilingAndOthers;
      }
      return kRafterNoCeiling;
    case MemberKind::floorJoist:
      return kFloors;
    case MemberKind::ceilingJoist:
    case MemberKind::header:
      return kFlexibleCeilingAndOthers;
  }
  return kFlexibleCeilingAndOthers;
}

BeamDesign beamDesign(const MemberCase& member) {
  const bool header = member.kind == MemberKind::header;
  const int plies = header ? kHeaderPlies : 1;
  const int width = member.size.nominalWidth;
  const ReferenceValues ref = referenceValues(member.species, member.grade, width);
  // Two header plies are not "three or more" members sharing a load.
  const double cr = header ? 1.0 : repetitiveMemberFactor(member.tributaryFeet * 12);

  BeamDesign d{};
  d.section = sectionOf(member.size, plies);
  if (member.depthInches) d.section.depth = std::max(0.0, *member.depthInches);
  d.bending = ref.fb * sizeFactors(member.species, width).bending * cr;
  d.shear = ref.fv;
  d.stiffness = ref.e;

  const double across = member.tributaryFeet;
  const double dead = member.loads.dead * across + member.wallAbove;
  const double live = member.loads.live * across;
  const double snow = member.loads.snow * across;
  const LoadKind liveKind = carriesRoof(member.kind) ? LoadKind::roofLive : LoadKind::occupancyLive;
  d.strengthCases.push_back({dead, loadDurationFactor(LoadKind::dead)});
  if (live > 0) d.strengthCases.push_back({dead + live, loadDurationFactor(liveKind)});
  if (snow > 0) d.strengthCases.push_back({dead + snow, loadDurationFactor(LoadKind::snow)});
  d.deflectionLoad = std::max(live, snow);
  d.deflectionLimit = member.deflectionLimit;
  return d;
}

}  // namespace tindrel::structure
