#include "engine/gambrel_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/gambrel_shape.h"

namespace tindrel::engine {

namespace {

double degrees(double radians) {
  return radians * 180.0 / std::numbers::pi;
}

PointXZ mirrored(PointXZ p, double width) {
  return {width - p.x, p.z};
}

}  // namespace

double RoofLine::at(double x) const {
  // Measured from the nearer eave, the east half mirrors the west.
  const double u = x <= ridgeX() ? x : width - x;
  return knee.z + (u - knee.x) * (u <= knee.x ? lowerSlope : upperSlope);
}

RoofLine RoofLine::offset(double t) const {
  const double lower = std::atan(lowerSlope), upper = std::atan(upperSlope);
  const double bisector = (lower + upper) / 2, halfBend = (lower - upper) / 2;
  // Square to each slope the lines move t apart; along the bisector that takes t / cos.
  const double along = t / std::cos(halfBend);
  RoofLine out = *this;
  out.knee = {knee.x - along * std::sin(bisector), knee.z + along * std::cos(bisector)};
  return out;
}

RoofLayer roofLayer(const RoofLine& bottom, const RoofLine& top, double tail) {
  const double W = bottom.width, r = bottom.ridgeX();
  const PointXZ bottomRidge = bottom.pointAt(r), topRidge = top.pointAt(r);
  const PointXZ westTailBottom = bottom.pointAt(tail), westTailTop = top.pointAt(tail);
  const PointXZ bottomEastKnee = bottom.eastKnee(), topEastKnee = top.eastKnee();
  return {
      {westTailBottom, bottom.knee, top.knee, westTailTop},
      {bottom.knee, bottomRidge, topRidge, top.knee},
      {bottomRidge, bottomEastKnee, topEastKnee, topRidge},
      {bottomEastKnee, mirrored(westTailBottom, W), mirrored(westTailTop, W), topEastKnee},
  };
}

GambrelRoof gambrelRoofOf(const BuildContext& ctx) {
  const model::GambrelShape& shape = ctx.in.gambrel;
  GambrelRoof r{};
  static_cast<GabledRoof&>(r) = gabledRoofOf(ctx);
  const double lower = shape.lowerPitch / 12, upper = shape.upperPitch / 12;
  // The outline passes through the eave at the walls' outer faces, as the gable roof's does.
  r.underside = {{ctx.lv.kneeRun, ctx.lv.knee}, lower, upper, r.width};
  r.top = r.underside.offset(r.rd);
  r.lowerPlumbCut = degrees(std::atan(lower));
  r.upperPlumbCut = degrees(std::atan(upper));
  r.kneeCut = (r.lowerPlumbCut - r.upperPlumbCut) / 2;
  return r;
}

double lengthAlongSlope(const ProfileQuad& piece, double slope) {
  const double norm = std::sqrt(1 + slope * slope);
  const auto along = [&](PointXZ p) { return (p.x + slope * p.z) / norm; };
  const double a = along(piece.bottomStart), b = along(piece.bottomEnd);
  const double c = along(piece.topEnd), d = along(piece.topStart);
  return std::max({a, b, c, d}) - std::min({a, b, c, d});
}

}  // namespace tindrel::engine
