#include "structure/design_loads.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tindrel::structure {

namespace {

// ASCE 7-16 7.3.4: the minimum snow load applies to roofs flatter than 15°; it is Is pg up to
// a ground snow load of 20 psf and 20 Is above.
constexpr double kMinimumSnowSlope = 15.0;  // degrees
constexpr double kMinimumSnowCap = 20.0;    // psf

// ASCE 7-16 Figure 7.4-1c, "all other surfaces".
constexpr double kSlopeFactorFlatUpTo = 45.0;  // degrees
constexpr double kSlopeFactorZeroAt = 70.0;

// ASCE 7-16 4.8.2: R1 falls from 1 at 200 ft² to 0.6 at 600 ft²; R2 from 1 at 4 in 12 to 0.6
// at 12 in 12.
double areaReduction(double area) {
  if (area <= 200) return 1.0;
  if (area >= 600) return 0.6;
  return 1.2 - 0.001 * area;
}

double slopeReduction(double riseInchesPerFoot) {
  if (riseInchesPerFoot <= 4) return 1.0;
  if (riseInchesPerFoot >= 12) return 0.6;
  return 1.2 - 0.05 * riseInchesPerFoot;
}

}  // namespace

double slopeDegrees(double slope) {
  return std::atan(std::fabs(slope)) * 180.0 / std::numbers::pi;
}

double snowSlopeFactor(double degrees) {
  if (degrees <= kSlopeFactorFlatUpTo) return 1.0;
  if (degrees >= kSlopeFactorZeroAt) return 0.0;
  return (kSlopeFactorZeroAt - degrees) / (kSlopeFactorZeroAt - kSlopeFactorFlatUpTo);
}

RoofSnow roofSnow(double groundSnow, double slope) {
  const SnowFactors& f = kSnowFactors;
  RoofSnow s{};
  const double degrees = slopeDegrees(slope);
  s.flat = 0.7 * f.exposure * f.thermal * f.importance * groundSnow;
  s.slopeFactor = snowSlopeFactor(degrees);
  s.sloped = s.slopeFactor * s.flat;
  if (degrees < kMinimumSnowSlope && groundSnow > 0) {
    s.minimum = f.importance * std::min(groundSnow, kMinimumSnowCap);
  }
  s.design = std::max(s.sloped, s.minimum);
  return s;
}

double reducedRoofLive(double tributaryArea, double slope) {
  const double live =
      kRoofLiveLoad * areaReduction(tributaryArea) * slopeReduction(12 * std::fabs(slope));
  return std::clamp(live, kMinRoofLiveLoad, kRoofLiveLoad);
}

double deadLoadOnPlan(double deadLoad, double slope) {
  return deadLoad * std::sqrt(1 + slope * slope);
}

}  // namespace tindrel::structure
