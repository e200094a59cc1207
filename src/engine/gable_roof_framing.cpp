// Gable roof framing: frames of a rafter pair joined by a gusset at the ridge, on the row every
// roof with gable ends shares, and the gable ends framed and clad up to the two slopes.
#include "engine/build_context.h"
#include "engine/gable_ends.h"
#include "engine/primitives.h"
#include "engine/rafter_frames.h"
#include "engine/roof_geometry.h"

namespace tindrel::engine {

namespace {

// Sheet gussets reach this far each side of the ridge line.
constexpr double kGussetReach = 1.5;
// A rafter tie on every second common pair.
constexpr int kPairsPerTie = 2;

void addRafterHalves(BuildContext& ctx, const GableRoof& roof, double y) {
  TriangleBuffer& rafters = ctx.buffer(PartName::rafters);
  const double rw = ctx.dims.rafter_w, rd = roof.rd, ridge = roof.ridge;
  const double tailW = roof.eave - roof.dropW, tailE = roof.eave - roof.dropE;
  addSlopedBoxX(rafters, -roof.eo, roof.g, y, y + rw, tailW, tailW + rd, ridge, ridge + rd);
  addSlopedBoxX(rafters, roof.g, roof.width + roof.eo, y, y + rw, ridge, ridge + rd, tailE,
                tailE + rd);
  ctx.memberList.addSloped(PartName::rafters, rw, rd, roof.g + roof.eo, ridge - tailW);
  ctx.memberList.addSloped(PartName::rafters, rw, rd, roof.width + roof.eo - roof.g, ridge - tailE);
}

void addGusset(BuildContext& ctx, const GableRoof& roof, double y0, double y1) {
  const double top = roof.topRidge(), g = roof.g;
  addGablePrism(ctx.buffer(PartName::gussets), g - kGussetReach, g + kGussetReach, g,
                top - roof.slopeW * kGussetReach, top - roof.slopeE * kGussetReach, top, y0, y1);
}

GableEndOutline gableEndOutline(const GableRoof& roof) {
  const double eave = roof.eave, ridge = roof.ridge, rd = roof.rd;
  return {.width = roof.width,
          .eave = eave,
          .ridge = ridge,
          .studTop = [&roof](double x) { return roof.rafterUnderside(x); },
          .claddingTop = [&roof](double x) { return roof.gableLine(x); },
          .breaks = {{roof.g, ridge}},
          .rafterTop = {{0, eave + rd}, {roof.g, roof.topRidge()}, {roof.width, eave + rd}},
          .rakeFraming = roof.rakeFraming};
}

}  // namespace

void buildGableRoofFraming(BuildContext& ctx) {
  const GableRoof roof = gableRoofOf(ctx);
  const RafterFrame pair{.addRafters = [&](double y) { addRafterHalves(ctx, roof, y); },
                         .addGussets = [&](double y0, double y1) { addGusset(ctx, roof, y0, y1); },
                         .rafterUnderside = [&](double x) { return roof.rafterUnderside(x); },
                         .rafterTop = [&](double x) { return roof.rafterUnderside(x) + roof.rd; },
                         .tieEvery = kPairsPerTie};
  buildRafterFrames(ctx, roof, pair);
  buildGableEnds(ctx, gableEndOutline(roof));
}

}  // namespace tindrel::engine
