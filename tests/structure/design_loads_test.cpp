// Roof snow and roof live load as ASCE 7-16 gives them, worked by hand.
#include "structure/design_loads.h"

#include <gtest/gtest.h>

namespace tindrel::structure {
namespace {

TEST(DesignLoads, RoofSnowFromGroundSnowAndSlope) {
  struct Case {
    double groundSnow, pitch;  // psf, inches per foot
    double design;
  };
  // pf = 0.7 × Ce 1.0 × Ct 1.2 × Is 1.0 × pg = 0.84 pg.
  const Case cases[] = {
      {40, 5, 33.6},                         // 22.6°: Cs = 1, no minimum above 15°
      {10, 2, 10},                           // 9.5°: the minimum Is × pg = 10 beats 8.4
      {30, 2, 25.2},                         // 9.5°: the minimum caps at 20, under 25.2
      {40, 12, 33.6},                        // 45°: still Cs = 1 on a cold roof
      {40, 18, 33.6 * (70 - 56.3099) / 25},  // 56.3°: Cs falls linearly to 0 at 70°
      {40, 36, 0},                           // 71.6°: nothing stays on it
      {0, 2, 0},                             // no snow country, no minimum
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(roofSnow(c.groundSnow, c.pitch / 12).design, c.design, 1e-3)
        << c.groundSnow << " psf at " << c.pitch << "/12";
  }
}

TEST(DesignLoads, RoofLiveReducedWithAreaAndSlopeDownTo12) {
  struct Case {
    double area, pitch;
    double live;
  };
  const Case cases[] = {
      {10, 4, 20},    // R1 = 1 up to 200 ft², R2 = 1 up to 4 in 12
      {10, 5, 19},    // R2 = 1.2 − 0.05 × 5
      {10, 8, 16},    // R2 = 0.8
      {10, 12, 12},   // R2 = 0.6
      {400, 4, 16},   // R1 = 1.2 − 0.001 × 400
      {700, 12, 12},  // 20 × 0.6 × 0.6 = 7.2, held at the 12 psf minimum
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(reducedRoofLive(c.area, c.pitch / 12), c.live, 1e-9)
        << c.area << " ft² at " << c.pitch << "/12";
  }
}

TEST(DesignLoads, DeadLoadOnTheRoofSurfaceWeighsMoreOnPlan) {
  // 5 in 12: the surface is 13/12 of its plan.
  EXPECT_NEAR(deadLoadOnPlan(12, 5.0 / 12), 13, 1e-9);
  EXPECT_EQ(deadLoadOnPlan(10, 0), 10);
}

}  // namespace
}  // namespace tindrel::structure
