// Gambrel roof covering: sheathing and shingles on the four slopes, mitred at the knees and
// meeting plumb at the ridge, the eave fascia and the rake boards along the broken rakes, drip
// edge and soffits.
#include "engine/build_context.h"
#include "engine/gambrel_geometry.h"
#include "engine/primitives.h"

namespace tindrel::engine {

namespace {

// Roof sheathing is always a separate 7/16 in sheet, whatever the wall siding.
constexpr double kRoofSheathing = LUMBER_DIMS.sheathing;
// The eave fascia hangs this far below the rafters' top at the tail.
constexpr double kEaveFasciaDrop = inches(0.25);
// Shingles overhang the rafter ends and the rake framing by this much.
constexpr double kShingleReach = inches(1);
constexpr double kDripSheet = inches(0.024);
// A drip edge's flange on the sheathing and its leg down the edge.
constexpr double kDripFlange = inches(2);
constexpr double kDripLeg = inches(2);
// An overhang must exceed this to get a soffit under it.
constexpr double kSoffitThreshold = 0.05;

void addLayer(TriangleBuffer& buffer, const RoofLayer& layer, double y0, double y1) {
  for (const ProfileQuad* piece :
       {&layer.westLower, &layer.westUpper, &layer.eastUpper, &layer.eastLower}) {
    addProfileQuad(buffer, *piece, y0, y1);
  }
}

// The x positions where a roof line breaks, between its two tails: west knee, ridge line and
// east knee.
std::array<double, 5> breaksBetween(const RoofLine& line, double westTail) {
  return {westTail, line.knee.x, line.ridgeX(), line.eastKnee().x, line.width - westTail};
}

// A thin piece following a roof line from tail to tail, from `below` under it to `above` over
// it measured plumb, in four sloped boxes that meet plumb at its breaks.
void addAlongLine(TriangleBuffer& buffer, const RoofLine& line, double westTail, double y0,
                  double y1, double below, double above) {
  const std::array<double, 5> xs = breaksBetween(line, westTail);
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    const double z0 = line.at(xs[i]), z1 = line.at(xs[i + 1]);
    addSlopedBoxX(buffer, xs[i], xs[i + 1], y0, y1, z0 - below, z0 + above, z1 - below, z1 + above);
  }
}

void buildSheathingAndShingles(BuildContext& ctx, const GambrelRoof& r) {
  const double D = ctx.in.depth, ft = ctx.dims.fascia_t;
  const RoofLine sheathingTop = r.top.offset(kRoofSheathing);
  // The sheathing overhangs the fascia; the shingles reach past it.
  addLayer(ctx.buffer(PartName::roof_sheathing), roofLayer(r.top, sheathingTop, -r.eo - ft),
           -r.ro - ft, D + r.ro + ft);
  const double reach = kShingleReach;
  addLayer(ctx.buffer(PartName::shingles),
           roofLayer(sheathingTop, sheathingTop.offset(ctx.dims.shingle), -r.eo - reach),
           -r.ro - reach, D + r.ro + reach);
}

void buildFascia(BuildContext& ctx, const GambrelRoof& r) {
  const double W = r.width, D = ctx.in.depth, ft = ctx.dims.fascia_t;
  const double fh = ctx.dims.fascia_h;
  const double tail = r.top.at(-r.eo);
  TriangleBuffer& fascia = ctx.buffer(PartName::fascia);
  addBox(fascia, -r.eo - ft, -r.ro - ft, tail - fh - kEaveFasciaDrop, -r.eo, D + r.ro + ft,
         tail - kEaveFasciaDrop);
  addBox(fascia, W + r.eo, -r.ro - ft, tail - fh - kEaveFasciaDrop, W + r.eo + ft, D + r.ro + ft,
         tail - kEaveFasciaDrop);
  ctx.memberList.add(PartName::fascia, ft, fh, D + 2 * (r.ro + ft));
  ctx.memberList.add(PartName::fascia, ft, fh, D + 2 * (r.ro + ft));
  // Rake boards flush with the rafters' top edge, as deep as a fascia board square to the
  // slope, mitred at the knees like the rafters; south then north.
  const RoofLayer boards = roofLayer(r.top.offset(-fh), r.top, -r.eo);
  const double lower = r.top.lowerSlope, upper = r.top.upperSlope;
  const struct {
    const ProfileQuad& piece;
    double slope, cutStart, cutEnd;
  } pieces[] = {{boards.westLower, lower, r.lowerPlumbCut, r.kneeCut},
                {boards.westUpper, upper, r.kneeCut, r.upperPlumbCut},
                {boards.eastUpper, -upper, r.upperPlumbCut, r.kneeCut},
                {boards.eastLower, -lower, r.kneeCut, r.lowerPlumbCut}};
  for (const double y0 : {-r.ro - ft, D + r.ro}) {
    for (const auto& p : pieces) {
      addProfileQuad(fascia, p.piece, y0, y0 + ft);
      ctx.memberList.add(PartName::fascia, ft, fh, lengthAlongSlope(p.piece, p.slope), p.cutStart,
                         p.cutEnd);
    }
  }
}

void buildDripEdge(BuildContext& ctx, const GambrelRoof& r) {
  const double W = r.width, D = ctx.in.depth, ft = ctx.dims.fascia_t;
  const double dt = kDripSheet, fl = kDripFlange, leg = kDripLeg;
  const double xW = -r.eo - ft, xE = W + r.eo + ft, yS = -r.ro - ft, yN = D + r.ro + ft;
  // On the sheathing's top face, which meets itself plumb over each knee.
  const RoofLine s = r.top.offset(kRoofSheathing);
  const double eaveEdge = s.at(xW);
  TriangleBuffer& drip = ctx.buffer(PartName::drip_edge);
  addSlopedBoxX(drip, xW, xW + fl, yS + fl, yN - fl, eaveEdge, eaveEdge + dt, s.at(xW + fl),
                s.at(xW + fl) + dt);
  addBox(drip, xW - dt, yS, eaveEdge - leg, xW, yN, eaveEdge);
  addSlopedBoxX(drip, xE - fl, xE, yS + fl, yN - fl, s.at(xE - fl), s.at(xE - fl) + dt, eaveEdge,
                eaveEdge + dt);
  addBox(drip, xE, yS, eaveEdge - leg, xE + dt, yN, eaveEdge);
  // Rakes: south then north, flanges on the sheathing before legs down its edge.
  const struct {
    double flange0, flange1, leg0, leg1;
  } rakes[2] = {{yS, yS + fl, yS - dt, yS}, {yN - fl, yN, yN, yN + dt}};
  for (const auto& rake : rakes) {
    addAlongLine(drip, s, xW, rake.flange0, rake.flange1, 0, dt);
    addAlongLine(drip, s, xW, rake.leg0, rake.leg1, leg, 0);
  }
}

void buildSoffits(BuildContext& ctx, const GambrelRoof& r) {
  const double W = r.width, D = ctx.in.depth, st = ctx.dims.trim_t, eave = r.eave;
  const double low = r.underside.at(-r.eo);
  TriangleBuffer& soffit = ctx.buffer(PartName::soffit);
  if (r.eo > kSoffitThreshold) {
    addSlopedBoxX(soffit, -r.eo, 0, 0, D, low - st, low, eave - st, eave);
    addSlopedBoxX(soffit, W, W + r.eo, 0, D, eave - st, eave, low - st, low);
  }
  if (r.ro > kSoffitThreshold) {
    for (const double y0 : {-r.ro, D}) {
      addAlongLine(soffit, r.underside, -r.eo, y0, y0 + r.ro, st, 0);
    }
  }
}

}  // namespace

void buildGambrelRoofCovering(BuildContext& ctx) {
  const GambrelRoof roof = gambrelRoofOf(ctx);
  buildSheathingAndShingles(ctx, roof);
  buildFascia(ctx, roof);
  buildDripEdge(ctx, roof);
  buildSoffits(ctx, roof);
}

}  // namespace tindrel::engine
