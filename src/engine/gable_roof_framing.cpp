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

// A pair of rafter halves meeting plumb at the ridge line, each listed as it is cut.
class RafterPair {
 public:
  RafterPair(BuildContext& ctx, const GableRoof& roof)
      : ctx_(ctx),
        roof_(roof),
        tailW_(roof.eave - roof.dropW),
        tailE_(roof.eave - roof.dropE),
        west_(slopedPiece(PartName::rafters, ctx.dims.rafter_w, roof.rd, roof.g + roof.eo,
                          roof.ridge - tailW_)),
        east_(slopedPiece(PartName::rafters, ctx.dims.rafter_w, roof.rd,
                          roof.width + roof.eo - roof.g, roof.ridge - tailE_)) {}

  void add(double y) {
    TriangleBuffer& rafters = ctx_.buffer(PartName::rafters);
    const double rw = ctx_.dims.rafter_w, rd = roof_.rd, ridge = roof_.ridge, g = roof_.g;
    addSlopedBoxX(rafters, -roof_.eo, g, y, y + rw, tailW_, tailW_ + rd, ridge, ridge + rd);
    addSlopedBoxX(rafters, g, roof_.width + roof_.eo, y, y + rw, ridge, ridge + rd, tailE_,
                  tailE_ + rd);
    ctx_.memberList.add(west_);
    ctx_.memberList.add(east_);
  }

 private:
  BuildContext& ctx_;
  const GableRoof& roof_;
  const double tailW_, tailE_;
  const MemberPiece west_, east_;
};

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
  RafterPair rafters(ctx, roof);
  const RafterFrame pair{.addRafters = [&](double y) { rafters.add(y); },
                         .addGussets = [&](double y0, double y1) { addGusset(ctx, roof, y0, y1); },
                         .rafterUnderside = [&](double x) { return roof.rafterUnderside(x); },
                         .rafterTop = [&](double x) { return roof.rafterUnderside(x) + roof.rd; },
                         .tieEvery = kPairsPerTie};
  buildRafterFrames(ctx, roof, pair);
  buildGableEnds(ctx, gableEndOutline(roof));
}

}  // namespace tindrel::engine
