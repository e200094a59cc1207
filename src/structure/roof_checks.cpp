// The roof's member groups: rafters per plane, the rafter ties in tension and the plywood
// gussets across the ridge joint.
#include <algorithm>
#include <cmath>

#include "engine/member_list.h"
#include "structure/adjustment_factors.h"
#include "structure/check_context.h"
#include "structure/length_text.h"

namespace tindrel::structure {

namespace {

// APA Plywood Design Specification (1997), Table 3: shear through the thickness ("shear in
// plane perpendicular to plies"), dry, 130 psi for the weakest species group (Group 4), as a
// shed's plywood is seldom sold by group.
constexpr double kPlywoodShear = 130;  // psi

// A strength combination on the roof: psf of plan on each slope and its duration factor.
struct RoofCase {
  double west, east;
  double durationFactor;
};

// Dead alone; dead with snow or roof live on both slopes; and, for the ridge joint, each of
// those on one slope only (the unbalanced case that shears the joint).
std::vector<RoofCase> roofCases(const std::vector<PlaneLoads>& planes, bool oneSided) {
  const PlaneLoads& w = planes.front();
  const PlaneLoads& e = planes.back();
  std::vector<RoofCase> cases = {{w.dead, e.dead, loadDurationFactor(LoadKind::dead)}};
  const auto add = [&](double lw, double le, LoadKind kind) {
    if (!(lw > 0 || le > 0)) return;
    const double cd = loadDurationFactor(kind);
    cases.push_back({w.dead + lw, e.dead + le, cd});
    if (!oneSided) return;
    cases.push_back({w.dead + lw, e.dead, cd});
    cases.push_back({w.dead, e.dead + le, cd});
  };
  add(w.snow.design, e.snow.design, LoadKind::snow);
  add(w.roofLive, e.roofLive, LoadKind::roofLive);
  return cases;
}

MemberCheck rafterCheck(const CheckContext& c, const RoofPlane& plane, const PlaneLoads& loads) {
  MemberSpec spec;
  spec.kind = MemberKind::rafter;
  spec.species = c.input.species;
  spec.grade = c.input.grade;
  spec.size = plane.lumber;
  spec.tributaryFeet = plane.spacingInches / 12;
  spec.loads = {loads.dead, loads.roofLive, loads.snow.design};
  spec.deflectionLimit =
      defaultDeflectionLimit(MemberKind::rafter, c.input.roofCeiling, plane.slope);
  spec.depthInches = plane.depthInches;
  const AllowedSpan allowed = governingSpan(spanLimits(beamDesign(spec)));

  MemberCheck m;
  m.member = "Rafters, " + plane.name;
  m.size = lumberSizeName(plane.lumber);
  m.spacingInches = plane.spacingInches;
  m.part = engine::PartName::rafters;
  m.region = plane.region;
  m.load = roofLoadText(c, loads);
  settle(m, plane.spanFeet * 12, allowed.inches, allowed.governs);
  return m;
}

// The largest length of roof along the ridge that one tie restrains: each tie takes the
// roof nearer to it than to any other, out to the gable ends.
double worstTieShare(const RafterTies& ties) {
  double worst = 0;
  const std::vector<double>& y = ties.centres;
  for (std::size_t i = 0; i < y.size(); ++i) {
    const double from = i == 0 ? ties.roofStart : (y[i - 1] + y[i]) / 2;
    const double to = i + 1 == y.size() ? ties.roofEnd : (y[i] + y[i + 1]) / 2;
    worst = std::max(worst, to - from);
  }
  return worst;
}

// The rafter pairs as a three-hinged arch on the wall lines: thrust per foot of roof
// H = (R·a1 − w1·a1²/2) / h with R the west reaction. Taking the supports at the wall lines
// rather than the plates, and leaving out the overhangs that would lessen it, errs high.
double thrustPerFoot(const RoofFramingView& roof, const RoofCase& load) {
  const double a1 = roof.runWest, a2 = roof.runEast, h = roof.rise, span = a1 + a2;
  if (!(h > 0) || !(span > 0)) return kNoLimit;
  const double reaction = (load.west * a1 * (a2 + a1 / 2) + load.east * a2 * a2 / 2) / span;
  return std::max(0.0, (reaction * a1 - load.west * a1 * a1 / 2) / h);
}

MemberCheck tieCheck(const CheckContext& c, const RafterTies& ties) {
  const engine::DimSet& dims = c.build.dims;
  const LumberSize lumber =
      parseLumberSize(engine::nominalSize(dims.plate, dims.stud_d)).value_or(LumberSize{4});
  MemberCheck m;
  m.member = "Rafter ties";
  m.size = lumberSizeName(lumber);
  m.spacingInches = ties.spacingInches;
  m.part = engine::PartName::rafter_ties;
  m.region = ties.region;
  m.load = roofLoadText(c, c.planes.front());
  const double span = ties.lengthFeet * 12;
  if (ties.centres.empty()) {
    m.note =
        "no rafter ties: the roof is too short for the layout to place one, so the "
        "rafters' thrust spreads the walls";
    settle(m, span, 0, Check::tension);
    return m;
  }
  const double share = worstTieShare(ties);
  const ReferenceValues ref = referenceValues(c.input.species, c.input.grade, lumber.nominalWidth);
  const double area = dims.plate * 12 * dims.stud_d * 12;
  const double capacity = ref.ft * sizeFactors(c.input.species, lumber.nominalWidth).tension * area;
  double demand = 0;  // tension over capacity, the worst combination
  for (const RoofCase& load : roofCases(c.planes, false)) {
    demand =
        std::max(demand, thrustPerFoot(c.roof, load) * share / (capacity * load.durationFactor));
  }
  m.note = "the worst tie restrains " + feetInches(share * 12) + " of roof";
  // The thrust grows with the roof's width at its pitch, so the tie allows the span it has
  // over the share of its capacity it uses.
  settle(m, span, demand > 0 ? span / demand : kNoLimit, Check::tension);
  return m;
}

// Vertical shear across a hinge at the ridge line: (w2·a2² − w1·a1²) / 2(a1 + a2).
double ridgeShearPerFoot(const RoofFramingView& roof, const RoofCase& load) {
  const double a1 = roof.runWest, a2 = roof.runEast, span = a1 + a2;
  if (!(span > 0)) return 0;
  return std::fabs(load.east * a2 * a2 - load.west * a1 * a1) / (2 * span);
}

std::string plywoodName(double inches) {
  return fractionOfInch(inches) + " plywood";
}

MemberCheck gussetCheck(const CheckContext& c, const RidgeJoint& joint) {
  MemberCheck m;
  m.member = "Ridge gussets";
  m.size = plywoodName(joint.gussetThicknessInches);
  m.spacingInches = joint.spacingInches;
  m.part = engine::PartName::gussets;
  m.region = joint.region;
  m.load = roofLoadText(c, c.planes.front());
  const double span = (c.roof.runWest + c.roof.runEast) * 12;
  // A common pair has a gusset on each face; an end pair one, with half a spacing and the
  // rake overhang beyond it.
  const double common = joint.spacingInches / 12 / 2;
  const double end = joint.spacingInches / 12 / 2 + joint.endPairExtraFeet;
  const double perGusset = std::max(common, end);
  const double capacity = kPlywoodShear * joint.gussetThicknessInches * joint.depthInches;
  if (!(capacity > 0)) {
    m.note = "the gussets have no depth or thickness to carry shear across the ridge line";
    settle(m, span, 0, Check::shear);
    return m;
  }
  double demand = 0;
  for (const RoofCase& load : roofCases(c.planes, true)) {
    const double shear = ridgeShearPerFoot(c.roof, load) * perGusset;
    if (shear > 0) demand = std::max(demand, shear / (capacity * load.durationFactor));
  }
  m.note = "shear across the ridge line through " + inchesText(joint.depthInches) +
           " of gusset, one slope loaded; the nailing is not checked";
  settle(m, span, demand > 0 ? span / demand : kNoLimit, Check::shear);
  return m;
}

}  // namespace

std::vector<MemberCheck> roofChecks(const CheckContext& c) {
  std::vector<MemberCheck> out;
  for (std::size_t i = 0; i < c.roof.planes.size(); ++i) {
    out.push_back(rafterCheck(c, c.roof.planes[i], c.planes[i]));
  }
  if (c.planes.empty()) return out;
  if (c.roof.ties) out.push_back(tieCheck(c, *c.roof.ties));
  if (c.roof.ridge) out.push_back(gussetCheck(c, *c.roof.ridge));
  return out;
}

}  // namespace tindrel::structure
