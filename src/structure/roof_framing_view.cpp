#include "structure/roof_framing_view.h"

#include <algorithm>
#include <cmath>

#include "engine/member_list.h"
#include "engine/roof_geometry.h"

namespace tindrel::structure {

namespace {

using engine::Wall;

// The engine's gable layout (gable_roof_framing.cpp): ties stay this far inside each gable
// wall, and the gussets reach this far each side of the ridge line. Feet.
constexpr double kTieClearance = 2.0;
constexpr double kGussetReach = 1.5;

LumberSize lumberOf(double thicknessFeet, double depthFeet) {
  return parseLumberSize(engine::nominalSize(thicknessFeet, depthFeet)).value_or(LumberSize{});
}

RoofPlane gablePlane(const engine::BuildContext& ctx, const engine::GableRoof& roof, bool west) {
  const double rw = ctx.dims.rafter_w, wallT = ctx.skin.wallT;
  const double ro = roof.ro, D = ctx.in.depth;
  RoofPlane p;
  p.name = west ? "west slope" : "east slope";
  p.lumber = lumberOf(rw, roof.rd);
  p.depthInches = roof.rd * 12;
  p.spacingInches = ctx.in.rafterSpacing * 12;
  const double run = west ? roof.g : roof.width - roof.g;
  p.spanFeet = std::max(0.0, run - wallT);
  p.slope = west ? roof.slopeW : roof.slopeE;
  // No ridge beam holds the pairs up: each wall carries its whole slope, overhang included.
  p.bearings = {{west ? Wall::west : Wall::east, run + roof.eo}};
  const double tail = west ? -roof.eo : roof.width + roof.eo;
  const double tailBottom = roof.eave - (west ? roof.dropW : roof.dropE);
  p.region = regionBetween(tail, roof.g, std::min(-ro, 0.0) - rw, std::max(D + ro, D) + rw,
                           tailBottom, roof.topRidge());
  return p;
}

// The engine's tie layout: every second common pair, tied against its north face, where the
// pair stands clear of both gable walls.
RafterTies gableTies(const engine::BuildContext& ctx, const engine::GableRoof& roof) {
  const double skinT = ctx.skin.skinT, wallT = ctx.skin.wallT, rw = ctx.dims.rafter_w;
  const double D = ctx.in.depth, plate = ctx.dims.plate, spacing = ctx.in.rafterSpacing;
  RafterTies ties;
  ties.spacingInches = 2 * spacing * 12;
  ties.lengthFeet = roof.width - 2 * skinT;
  ties.roofStart = std::min(-roof.ro, 0.0);
  ties.roofEnd = std::max(D + roof.ro, D);
  double y = skinT + spacing;
  double first = 0, last = 0;
  for (int n = 1; y <= D - skinT - 2 * rw && n <= engine::kMaxLayoutSteps; ++n) {
    if (n % 2 == 0 && wallT + kTieClearance < y && y < D - wallT - kTieClearance) {
      if (ties.centres.empty()) first = y + rw;
      last = y + rw + plate;
      ties.centres.push_back(y + rw + plate / 2);
    }
    y += spacing;
  }
  if (!ties.centres.empty()) {
    ties.region = regionBetween(skinT, roof.width - skinT, first, last, roof.eave,
                                roof.eave + ctx.dims.stud_d);
  }
  return ties;
}

RidgeJoint ridgeJoint(const engine::BuildContext& ctx, const engine::GableRoof& roof) {
  RidgeJoint joint;
  const double gt = ctx.in.gussetThickness;
  joint.gussetThicknessInches = gt * 12;
  // The gusset's lower edge runs straight between the rafters' tops a reach each side.
  joint.depthInches = kGussetReach * (roof.slopeW + roof.slopeE) / 2 * 12;
  joint.spacingInches = ctx.in.rafterSpacing * 12;
  joint.endPairExtraFeet = std::max(0.0, roof.ro);
  const double D = ctx.in.depth, top = roof.topRidge(), rw = ctx.dims.rafter_w;
  const double low = top - kGussetReach * std::max(roof.slopeW, roof.slopeE);
  joint.region =
      regionBetween(roof.g - kGussetReach, roof.g + kGussetReach, std::min(-roof.ro, 0.0) - rw - gt,
                    std::max(D + roof.ro, D) + rw + gt, low, top);
  return joint;
}

RoofFramingView gableView(const engine::BuildContext& ctx) {
  const engine::GableRoof roof = engine::gableRoofOf(ctx);
  RoofFramingView view;
  view.planes = {gablePlane(ctx, roof, true), gablePlane(ctx, roof, false)};
  view.runWest = roof.g;
  view.runEast = roof.width - roof.g;
  view.rise = roof.ridge - roof.eave;
  view.ties = gableTies(ctx, roof);
  view.ridge = ridgeJoint(ctx, roof);
  return view;
}

RoofFramingView shedView(const engine::BuildContext& ctx) {
  const engine::ShedRoof roof = engine::shedRoofOf(ctx);
  const double D = ctx.in.depth, W = ctx.in.width, skinT = ctx.skin.skinT;
  const double rw = ctx.dims.rafter_w;
  RoofPlane p;
  p.name = "single slope";
  p.lumber = lumberOf(rw, roof.rd);
  p.depthInches = roof.rd * 12;
  p.spacingInches = ctx.in.rafterSpacing * 12;
  p.spanFeet = std::max(0.0, D - 2 * ctx.skin.wallT);
  p.slope = roof.slope;
  // The rafters span plate to plate: each wall takes half the roof and its own overhang.
  p.bearings = {{Wall::south, D / 2 + roof.eo}, {Wall::north, D / 2 + roof.eo}};
  p.region = regionBetween(skinT, W - skinT + rw, -roof.eo, D + roof.eo, roof.eave - roof.drop,
                           roof.topHigh());
  RoofFramingView view;
  view.planes = {p};
  return view;
}

}  // namespace

RoofFramingView roofFramingOf(const engine::BuildContext& ctx) {
  if (ctx.in.roofType == "gable") return gableView(ctx);
  if (ctx.in.roofType == "shed") return shedView(ctx);
  return {};
}

double wallTopAt(const engine::BuildContext& ctx, Wall wall, double along) {
  const bool endWall = wall == Wall::south || wall == Wall::north;
  if (ctx.in.roofType == "gable" && endWall) {
    return std::max(ctx.lv.eave, engine::gableRoofOf(ctx).gableLine(along));
  }
  if (ctx.in.roofType == "shed") {
    const engine::ShedRoof roof = engine::shedRoofOf(ctx);
    if (wall == Wall::north) return roof.hi;
    if (!endWall) return roof.roofLine(along);
  }
  return ctx.lv.eave;
}

}  // namespace tindrel::structure
