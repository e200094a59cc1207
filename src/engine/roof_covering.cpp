// Roof covering: sheathing, shingles, fascia, drip edge and soffits over the rafters, and the
// shed roof's tall north corner boards.
#include "engine/build_context.h"
#include "engine/primitives.h"
#include "engine/roof_geometry.h"

namespace tindrel::engine {

namespace {

// Roof sheathing is always a separate 7/16 in sheet, whatever the wall siding.
constexpr double kRoofSheathing = LUMBER_DIMS.sheathing;
// The gable's eave fascia hangs this far below the rafters' top at the tail.
constexpr double kEaveFasciaDrop = inches(0.25);
// Gable shingles overhang the rafter ends and the rake framing by this much.
constexpr double kShingleReach = inches(1);
constexpr double kDripSheet = inches(0.024);
// A drip edge's flange on the sheathing and its leg down the edge.
constexpr double kDripFlange = inches(2);
constexpr double kDripLeg = inches(2);
// An overhang must exceed this to get a soffit under it.
constexpr double kSoffitThreshold = 0.05;

void buildGableSheathingAndShingles(BuildContext& ctx, const GableRoof& r) {
  const double W = r.width, D = ctx.in.depth, g = r.g, ft = ctx.dims.fascia_t;
  const double sh = kRoofSheathing, shingle = ctx.dims.shingle;
  const double tP = r.topRidge();
  // The sheathing's underside where it overhangs the tails by the fascia's thickness.
  const double sWe = r.topWest() - r.slopeW * ft, sEe = r.topEast() - r.slopeE * ft;
  TriangleBuffer& sheathing = ctx.buffer(PartName::roof_sheathing);
  addSlopedBoxX(sheathing, -r.eo - ft, g, -r.ro - ft, D + r.ro + ft, sWe, sWe + sh, tP, tP + sh);
  addSlopedBoxX(sheathing, g, W + r.eo + ft, -r.ro - ft, D + r.ro + ft, tP, tP + sh, sEe, sEe + sh);

  // Shingles lie on the sheathing's top plane, carried out to their own edge.
  const double reach = kShingleReach;
  const double bW = r.topWest() + sh - r.slopeW * reach;
  const double bE = r.topEast() + sh - r.slopeE * reach;
  const double y0 = -r.ro - reach, y1 = D + r.ro + reach, top = tP + sh;
  TriangleBuffer& shingles = ctx.buffer(PartName::shingles);
  addSlopedBoxX(shingles, -r.eo - reach, g, y0, y1, bW, bW + shingle, top, top + shingle);
  addSlopedBoxX(shingles, g, W + r.eo + reach, y0, y1, top, top + shingle, bE, bE + shingle);
}

void buildGableFascia(BuildContext& ctx, const GableRoof& r) {
  const double W = r.width, D = ctx.in.depth, g = r.g, ft = ctx.dims.fascia_t;
  const double fh = ctx.dims.fascia_h;
  const double tW = r.topWest(), tE = r.topEast(), tP = r.topRidge();
  TriangleBuffer& fascia = ctx.buffer(PartName::fascia);
  addBox(fascia, -r.eo - ft, -r.ro - ft, tW - fh - kEaveFasciaDrop, -r.eo, D + r.ro + ft,
         tW - kEaveFasciaDrop);
  addBox(fascia, W + r.eo, -r.ro - ft, tE - fh - kEaveFasciaDrop, W + r.eo + ft, D + r.ro + ft,
         tE - kEaveFasciaDrop);
  ctx.memberList.add(PartName::fascia, ft, fh, D + 2 * (r.ro + ft));
  ctx.memberList.add(PartName::fascia, ft, fh, D + 2 * (r.ro + ft));
  // Rake boards, flush with the rafters' top line, south then north, each split at the ridge.
  for (const double y0 : {-r.ro - ft, D + r.ro}) {
    addSlopedBoxX(fascia, -r.eo, g, y0, y0 + ft, tW - fh, tW, tP - fh, tP);
    ctx.memberList.addSloped(PartName::fascia, ft, fh, g + r.eo, tP - tW);
    addSlopedBoxX(fascia, g, W + r.eo, y0, y0 + ft, tP - fh, tP, tE - fh, tE);
    ctx.memberList.addSloped(PartName::fascia, ft, fh, W + r.eo - g, tP - tE);
  }
}

void buildGableDripEdge(BuildContext& ctx, const GableRoof& r) {
  const double W = r.width, D = ctx.in.depth, g = r.g, ft = ctx.dims.fascia_t;
  const double sh = kRoofSheathing, dt = kDripSheet, fl = kDripFlange, leg = kDripLeg;
  const double xW = -r.eo - ft, xE = W + r.eo + ft, yS = -r.ro - ft, yN = D + r.ro + ft;
  // The sheathing's top at its west and east edges and at the ridge line.
  const double eW = r.topWest() - r.slopeW * ft + sh;
  const double eE = r.topEast() - r.slopeE * ft + sh;
  const double eP = r.topRidge() + sh;
  TriangleBuffer& drip = ctx.buffer(PartName::drip_edge);
  addSlopedBoxX(drip, xW, xW + fl, yS + fl, yN - fl, eW, eW + dt, eW + r.slopeW * fl,
                eW + r.slopeW * fl + dt);
  addBox(drip, xW - dt, yS, eW - leg, xW, yN, eW);
  addSlopedBoxX(drip, xE - fl, xE, yS + fl, yN - fl, eE + r.slopeE * fl, eE + r.slopeE * fl + dt,
                eE, eE + dt);
  addBox(drip, xE, yS, eE - leg, xE + dt, yN, eE);
  // Rakes: south then north, flanges on the sheathing before legs down its edge.
  const struct {
    double flange0, flange1, leg0, leg1;
  } rakes[2] = {{yS, yS + fl, yS - dt, yS}, {yN - fl, yN, yN, yN + dt}};
  for (const auto& rake : rakes) {
    addSlopedBoxX(drip, xW, g, rake.flange0, rake.flange1, eW, eW + dt, eP, eP + dt);
    addSlopedBoxX(drip, g, xE, rake.flange0, rake.flange1, eP, eP + dt, eE, eE + dt);
    addSlopedBoxX(drip, xW, g, rake.leg0, rake.leg1, eW - leg, eW, eP - leg, eP);
    addSlopedBoxX(drip, g, xE, rake.leg0, rake.leg1, eP - leg, eP, eE - leg, eE);
  }
}

void buildGableSoffits(BuildContext& ctx, const GableRoof& r) {
  const double W = r.width, D = ctx.in.depth, g = r.g, st = ctx.dims.trim_t;
  const double eave = r.eave, ridge = r.ridge;
  const double lowW = eave - r.dropW, lowE = eave - r.dropE;
  TriangleBuffer& soffit = ctx.buffer(PartName::soffit);
  if (r.eo > kSoffitThreshold) {
    addSlopedBoxX(soffit, -r.eo, 0, 0, D, lowW - st, lowW, eave - st, eave);
    addSlopedBoxX(soffit, W, W + r.eo, 0, D, eave - st, eave, lowE - st, lowE);
  }
  if (r.ro > kSoffitThreshold) {
    for (const double y0 : {-r.ro, D}) {
      const double y1 = y0 + r.ro;
      addSlopedBoxX(soffit, -r.eo, g, y0, y1, lowW - st, lowW, ridge - st, ridge);
      addSlopedBoxX(soffit, g, W + r.eo, y0, y1, ridge - st, ridge, lowE - st, lowE);
    }
  }
}

void buildShedSheathingAndShingles(BuildContext& ctx, const ShedRoof& r) {
  const double W = r.width, D = r.depth, ft = ctx.dims.fascia_t, sh = kRoofSheathing;
  const double shingle = ctx.dims.shingle;
  const double sL = r.topLow() - r.slope * ft, sH = r.topHigh() + r.slope * ft;
  const double x0 = -r.ro - ft, x1 = W + r.ro + ft, y0 = -r.eo - ft, y1 = D + r.eo + ft;
  addSlopedBoxY(ctx.buffer(PartName::roof_sheathing), x0, x1, y0, y1, sL, sL + sh, sH, sH + sh);
  addSlopedBoxY(ctx.buffer(PartName::shingles), x0, x1, y0, y1, sL + sh, sL + sh + shingle, sH + sh,
                sH + sh + shingle);
}

// The north corners stand taller than the eave under a shed roof; boarded up to the high side.
void buildShedNorthCornerBoards(BuildContext& ctx, const ShedRoof& r) {
  const double W = r.width, D = r.depth, tt = ctx.dims.trim_t, tw = ctx.dims.trim_w;
  const double eave = r.eave, hi = r.hi;
  TriangleBuffer& trim = ctx.buffer(PartName::trim);
  addBox(trim, -tt, D, eave, tw, D + tt, hi);
  ctx.memberList.add(PartName::trim, tt, tw + tt, hi - eave);
  addBox(trim, -tt, D - tw, eave, 0, D, hi);
  ctx.memberList.add(PartName::trim, tt, tw, hi - eave);
  addBox(trim, W - tw, D, eave, W + tt, D + tt, hi);
  ctx.memberList.add(PartName::trim, tt, tw + tt, hi - eave);
  addBox(trim, W, D - tw, eave, W + tt, D, hi);
  ctx.memberList.add(PartName::trim, tt, tw, hi - eave);
}

void buildShedFascia(BuildContext& ctx, const ShedRoof& r) {
  const double W = r.width, D = r.depth, ft = ctx.dims.fascia_t, rd = r.rd;
  const double tL = r.topLow(), tH = r.topHigh();
  TriangleBuffer& fascia = ctx.buffer(PartName::fascia);
  // As deep as the rafters and flush with their tops.
  addBox(fascia, -r.ro, -r.eo - ft, tL - rd, W + r.ro, -r.eo, tL);
  ctx.memberList.add(PartName::fascia, ft, rd, W + 2 * r.ro);
  addBox(fascia, -r.ro, D + r.eo, tH - rd, W + r.ro, D + r.eo + ft, tH);
  ctx.memberList.add(PartName::fascia, ft, rd, W + 2 * r.ro);
  addSlopedBoxY(fascia, -r.ro - ft, -r.ro, -r.eo, D + r.eo, tL - rd, tL, tH - rd, tH);
  ctx.memberList.addSloped(PartName::fascia, ft, rd, D + 2 * r.eo, tH - tL);
  addSlopedBoxY(fascia, W + r.ro, W + r.ro + ft, -r.eo, D + r.eo, tL - rd, tL, tH - rd, tH);
  ctx.memberList.addSloped(PartName::fascia, ft, rd, D + 2 * r.eo, tH - tL);
}

void buildShedDripEdge(BuildContext& ctx, const ShedRoof& r) {
  const double W = r.width, D = r.depth, ft = ctx.dims.fascia_t, s = r.slope;
  const double sh = kRoofSheathing, dt = kDripSheet, fl = kDripFlange, leg = kDripLeg;
  const double xW = -r.ro - ft, xE = W + r.ro + ft, yS = -r.eo - ft, yN = D + r.eo + ft;
  const double eL = r.topLow() - s * ft + sh, eH = r.topHigh() + s * ft + sh;
  TriangleBuffer& drip = ctx.buffer(PartName::drip_edge);
  addSlopedBoxY(drip, xW + fl, xE - fl, yS, yS + fl, eL, eL + dt, eL + s * fl, eL + s * fl + dt);
  addBox(drip, xW, yS - dt, eL - leg, xE, yS, eL);
  addSlopedBoxY(drip, xW + fl, xE - fl, yN - fl, yN, eH - s * fl, eH - s * fl + dt, eH, eH + dt);
  addBox(drip, xW, yN, eH - leg, xE, yN + dt, eH);
  addSlopedBoxY(drip, xW, xW + fl, yS, yN, eL, eL + dt, eH, eH + dt);
  addSlopedBoxY(drip, xW - dt, xW, yS, yN, eL - leg, eL, eH - leg, eH);
  addSlopedBoxY(drip, xE - fl, xE, yS, yN, eL, eL + dt, eH, eH + dt);
  addSlopedBoxY(drip, xE, xE + dt, yS, yN, eL - leg, eL, eH - leg, eH);
}

}  // namespace

void buildGableRoofCovering(BuildContext& ctx) {
  const GableRoof roof = gableRoofOf(ctx);
  buildGableSheathingAndShingles(ctx, roof);
  buildGableFascia(ctx, roof);
  buildGableDripEdge(ctx, roof);
  buildGableSoffits(ctx, roof);
}

void buildShedRoofCovering(BuildContext& ctx) {
  const ShedRoof roof = shedRoofOf(ctx);
  buildShedSheathingAndShingles(ctx, roof);
  // Before the corner boards of the walls, so they lead the trim.
  if (ctx.in.trim) buildShedNorthCornerBoards(ctx, roof);
  buildShedFascia(ctx, roof);
  buildShedDripEdge(ctx, roof);
}

}  // namespace tindrel::engine
