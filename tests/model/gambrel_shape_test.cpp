#include "model/gambrel_shape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tindrel::model {
namespace {

TEST(GambrelShape, ValuesOutsideTheirRangesFallBack) {
  struct Case {
    const char* record;
    double lower, upper, knee;
  };
  const Case cases[] = {
      {R"({})", 20, 6, 0.4},
      {R"({"GAMBREL_LOWER_PITCH": 12, "GAMBREL_UPPER_PITCH": 11, "GAMBREL_KNEE": 0.6})", 12, 11,
       0.6},
      {R"({"GAMBREL_LOWER_PITCH": 30, "GAMBREL_UPPER_PITCH": 3, "GAMBREL_KNEE": 0.2})", 30, 3, 0.2},
      {R"({"GAMBREL_LOWER_PITCH": 31, "GAMBREL_UPPER_PITCH": 12, "GAMBREL_KNEE": 0.65})", 20, 6,
       0.4},
      {R"({"GAMBREL_LOWER_PITCH": 11.5, "GAMBREL_UPPER_PITCH": 2.5, "GAMBREL_KNEE": 0.1})", 20, 6,
       0.4},
      {R"({"GAMBREL_LOWER_PITCH": 0, "GAMBREL_UPPER_PITCH": -6, "GAMBREL_KNEE": 0})", 20, 6, 0.4},
      {R"({"GAMBREL_LOWER_PITCH": "24", "GAMBREL_UPPER_PITCH": null, "GAMBREL_KNEE": 1e300})", 20,
       6, 0.4},
  };
  for (const Case& c : cases) {
    const GambrelShape shape = readGambrelShape(Json::parse(c.record));
    EXPECT_EQ(shape.lowerPitch, c.lower) << c.record;
    EXPECT_EQ(shape.upperPitch, c.upper) << c.record;
    EXPECT_EQ(shape.knee, c.knee) << c.record;
    EXPECT_LT(shape.upperPitch, shape.lowerPitch) << c.record;
  }
}

TEST(GambrelShape, FallbacksAreReportedWithTheValueUsed) {
  EXPECT_TRUE(describeGambrelFallbacks(Json::parse(R"({"GAMBREL_KNEE": 0.3})")).empty());
  EXPECT_EQ(describeGambrelFallbacks(Json::parse(R"({"GAMBREL_UPPER_PITCH": 14})")),
            std::vector<std::string>{"GAMBREL_UPPER_PITCH 14 is outside 3 to 11; it is read as 6"});
}

TEST(GambrelShape, RiseFollowsBothSlopesAndMirrorsAboutTheMiddle) {
  // 120 in wide: the knees 24 in in from the walls, 40 in up; the ridge 58 in up.
  const GambrelShape shape;
  const struct {
    double x, rise;
  } cases[] = {{-5, 0},  {0, 0},   {12, 20}, {24, 40}, {42, 49},
               {60, 58}, {78, 49}, {96, 40}, {120, 0}, {130, 0}};
  for (const auto& c : cases) EXPECT_NEAR(gambrelRise(shape, 120, c.x), c.rise, 1e-12) << c.x;
}

}  // namespace
}  // namespace tindrel::model
