#include "engine/roof_geometry.h"

#include <cmath>

namespace tindrel::engine {

namespace {
// Below this a run is treated as zero; interpolating over it would divide by nothing.
constexpr double kDegenerateRun = 1e-9;

// Height per foot over a run; a vanishing run (a shed a few atoms wide) carries no slope.
double slopeOver(double rise, double run) {
  return std::fabs(run) < kDegenerateRun ? 0.0 : rise / run;
}
}  // namespace

GabledRoof gabledRoofOf(const BuildContext& ctx) {
  GabledRoof r{};
  r.width = ctx.in.width;
  r.eave = ctx.lv.eave;
  r.ridge = ctx.lv.ridge;
  r.rd = rafterDepthForSize(ctx.in.rafterSize);
  r.eo = ctx.in.overhangEave;
  r.ro = ctx.in.overhangRake;
  r.rakeFraming = r.ro >= ctx.dims.rafter_w;
  return r;
}

GableRoof gableRoofOf(const BuildContext& ctx) {
  GableRoof r{};
  static_cast<GabledRoof&>(r) = gabledRoofOf(ctx);
  r.g = ctx.lv.g;
  // The clamped ridge position keeps g strictly between the walls, so both runs are non-zero
  // for any shed of real size.
  r.slopeW = slopeOver(ctx.lv.rise, r.g);
  r.slopeE = slopeOver(ctx.lv.rise, r.width - r.g);
  r.dropW = r.slopeW * r.eo;
  r.dropE = r.slopeE * r.eo;
  return r;
}

double GableRoof::rafterUnderside(double x) const {
  if (x <= g) {
    const double run = g + eo;
    // A negative overhang as long as the run leaves no rafter to interpolate along; the
    // line through the eave at x = 0 with the west slope is the same line.
    if (std::fabs(run) < kDegenerateRun) return eave + slopeW * x;
    const double tail = eave - dropW;
    return tail + (ridge - tail) * (x + eo) / run;
  }
  const double run = width + eo - g;
  if (std::fabs(run) < kDegenerateRun) return ridge - slopeE * (x - g);
  return ridge + ((eave - dropE) - ridge) * (x - g) / run;
}

double GableRoof::gableLine(double x) const {
  if (x <= g) {
    if (std::fabs(g) < kDegenerateRun) return eave + slopeW * x;
    return eave + (ridge - eave) * x / g;
  }
  if (std::fabs(width - g) < kDegenerateRun) return eave + slopeE * (width - x);
  return eave + (ridge - eave) * (width - x) / (width - g);
}

ShedRoof shedRoofOf(const BuildContext& ctx) {
  ShedRoof r{};
  r.width = ctx.in.width;
  r.depth = ctx.in.depth;
  r.eave = ctx.lv.eave;
  r.slope = ctx.in.roofPitch / 12;
  r.rd = rafterDepthForShed(ctx.in.depth);
  r.hi = r.eave + r.slope * r.depth;
  r.eo = ctx.in.overhangEave;
  r.ro = ctx.in.overhangRake;
  r.drop = r.slope * r.eo;
  return r;
}

}  // namespace tindrel::engine
