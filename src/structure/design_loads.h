#pragma once
// The loads the check assumes: roof snow from the ground snow load and the roof's slope, the
// roof live load reduced with area and slope, and the fixed dead and live loads of the floor
// and walls. Pounds per square foot throughout.

namespace tindrel::structure {

// ASCE 7-16 chapter 7. A shed is taken as unheated (Table 7.3-2: Ct = 1.2 for unheated and
// open air structures), partially exposed in terrain B or C (Table 7.3-1: Ce = 1.0) and of
// Risk Category II (Table 1.5-2: Is = 1.0); Category I would allow 0.8, which not every
// jurisdiction grants to an outbuilding, so the check does not take it.
struct SnowFactors {
  double exposure = 1.0;    // Ce
  double thermal = 1.2;     // Ct
  double importance = 1.0;  // Is
};
inline constexpr SnowFactors kSnowFactors{};

// ASCE 7-16 4.8: roof live load of ordinary pitched roofs, Lo = 20 psf (Table 4.3-1),
// reduced with tributary area and slope to no less than 12 psf.
inline constexpr double kRoofLiveLoad = 20.0;
inline constexpr double kMinRoofLiveLoad = 12.0;

// Floor dead load of joists and subfloor: 10 psf, the dead load the IRC floor joist span
// tables (Tables R502.3.1(1) and (2)) are computed for.
inline constexpr double kFloorDeadLoad = 10.0;
// Wall dead load over a header: ASCE 7-16 Table C3.1-1a, exterior stud walls, 2x4 at 16 in.,
// 5/8 in. gypsum, insulated, 3/8 in. siding: 11 psf of wall, more than a shed's unlined wall.
inline constexpr double kWallDeadLoad = 11.0;

// ASCE 7-16 7.4 and Figure 7.4-1c: for a cold roof (Ct = 1.2) whose surface is not slippery
// (asphalt shingles are not), Cs = 1 up to 45° and falls straight to 0 at 70°.
double snowSlopeFactor(double slopeDegrees);

struct RoofSnow {
  double flat;  // pf = 0.7 Ce Ct Is pg (7.3-1)
  double slopeFactor;
  double sloped;   // ps = Cs pf (7.4-1)
  double minimum;  // pm (7.3.4), 0 where it does not apply
  double design;   // the larger of ps and pm
};

// Balanced snow on a plane of the given slope (rise per run). Unbalanced and drift loads are
// left out, as the span tables leave them out.
RoofSnow roofSnow(double groundSnow, double slope);

// Lr = Lo R1 R2 with R1 from the tributary area (square feet) and R2 from the rise in inches
// per foot (ASCE 7-16 equations 4.8-1 to 4.8-3).
double reducedRoofLive(double tributaryArea, double slope);

// A dead load given per square foot of roof surface, per square foot of plan: D / cos θ.
double deadLoadOnPlan(double deadLoad, double slope);

double slopeDegrees(double slope);

}  // namespace tindrel::structure
