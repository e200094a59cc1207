#include "selection/placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "model/config_ops.h"
#include "selection/add_opening.h"
#include "selection/opening_edits.h"

namespace tindrel::selection {
namespace {

using model::Json;

Json design(const char* overrides) {
  return model::mergeConfig(Json::parse(overrides));
}

void add(Json& d, AddKind kind, const char* wall, bool gable = false) {
  addOpening(d, {kind, wall, gable}, nullptr);
}

void edit(Json& d, OpeningKind kind, int index, OpeningField field, double value) {
  applyOpeningEdit(d, kind, index, field, value, nullptr);
}

// Each placement rule seen through what it leaves in the record.
TEST(Placement, WorkedExamplesComeOutExactly) {
  const Json frontDoor =
      Json::parse(R"({"wall":"south","type":"single","width":36,"height":72,"x_center_pct":50})");
  struct Case {
    const char* example;
    Json start;
    std::function<void(Json&)> action;
    Json doors;
    Json windows;
  };
  const std::vector<Case> cases = {
      {"an empty 10-ft front wall takes a new single door at 50",
       design(R"({"WIDTH":10,"DOORS":[]})"), [](Json& d) { add(d, AddKind::door, "south"); },
       Json::array({frontDoor}), Json::array()},
      {"equal gaps equally far from the middle: the left one, centre 21 in",
       design(R"({"WIDTH":10})"), [](Json& d) { add(d, AddKind::window, "south"); },
       Json::array({frontDoor}),
       Json::parse(R"([{"wall":"south","width":18,"height":23,"sill_height":48,
                        "x_center_pct":17.5}])")},
      {"a free gap of exactly 64 in takes a double door",
       design(R"({"WIDTH":10,"DOORS":[],"WINDOWS":[
                  {"wall":"south","width":20,"height":22,"sill_height":48,"x_center_pct":25}]})"),
       [](Json& d) { add(d, AddKind::double_door, "south"); },
       Json::array({{{"wall", "south"},
                     {"type", "double"},
                     {"width", 64},
                     {"height", 72},
                     {"x_center_pct", 80.0 / 120 * 100}}}),
       Json::parse(R"([{"wall":"south","width":20,"height":22,"sill_height":48,
                        "x_center_pct":25}])")},
      {"a free gap of 63.9 in takes no double door", design(R"({"WIDTH":10,"DOORS":[],"WINDOWS":[
                  {"wall":"south","width":20.2,"height":22,"sill_height":48,"x_center_pct":25}]})"),
       [](Json& d) { add(d, AddKind::double_door, "south"); }, Json::array(),
       Json::parse(R"([{"wall":"south","width":20.2,"height":22,"sill_height":48,
                        "x_center_pct":25}])")},
      {"a left edge asked at 7.5 in is stored at 8 in", design(R"({"WIDTH":10})"),
       [](Json& d) { edit(d, OpeningKind::door, 0, OpeningField::x_center_pct, 25.5 / 1.2); },
       Json::array({{{"wall", "south"},
                     {"type", "single"},
                     {"width", 36},
                     {"height", 72},
                     {"x_center_pct", 26.0 / 120 * 100}}}),
       Json::array()},
      {"a door on the west wall leaves the east wall empty",
       design(R"({"DOORS":[{"wall":"west","type":"single","width":36,"height":72,
                            "x_center_pct":50}]})"),
       [](Json& d) { add(d, AddKind::window, "east"); },
       Json::parse(R"([{"wall":"west","type":"single","width":36,"height":72,"x_center_pct":50}])"),
       Json::parse(R"([{"wall":"east","width":18,"height":23,"sill_height":48,
                        "x_center_pct":50}])")},
      {"an ordinary window below a gable window does not hold it back",
       design(R"({"WIDTH":10,"DOORS":[],"WINDOWS":[
                  {"wall":"south","width":18,"height":22,"sill_height":48,"x_center_pct":50},
                  {"wall":"south","width":14,"height":4,"sill_height":96,"x_center_pct":50,
                   "gable":true}]})"),
       [](Json& d) { edit(d, OpeningKind::window, 1, OpeningField::x_center_pct, 45); },
       Json::array(),
       Json::parse(R"([{"wall":"south","width":18,"height":22,"sill_height":48,"x_center_pct":50},
                       {"wall":"south","width":14,"height":4,"sill_height":96,"x_center_pct":45,
                        "gable":true}])")},
      {"10 ft wide, pitch 5, 7.5-ft walls: a gable window 14 x 4 at 96 in",
       design(R"({"WIDTH":10,"ROOF_PITCH":5,"WALL_HEIGHT":7.5,"DOORS":[]})"),
       [](Json& d) { add(d, AddKind::window, "south", true); }, Json::array(),
       Json::parse(R"([{"wall":"south","width":14,"height":4,"sill_height":96,"x_center_pct":50,
                        "gable":true}])")},
      {"10 ft wide, pitch 5: no room for a gable door at either bottom edge",
       design(R"({"WIDTH":10,"ROOF_PITCH":5,"WALL_HEIGHT":7.5,"DOORS":[]})"),
       [](Json& d) { add(d, AddKind::door, "south", true); }, Json::array(), Json::array()},
      {"16 ft wide, pitch 12: a gable door 30 x 60 at 50, 6 in above the wall",
       design(R"({"WIDTH":16,"ROOF_PITCH":12,"WALL_HEIGHT":7.5,"DOORS":[]})"),
       [](Json& d) { add(d, AddKind::door, "north", true); },
       Json::parse(R"([{"wall":"north","type":"single","width":30,"height":60,"x_center_pct":50,
                        "sill_height":96,"gable":true}])"),
       Json::array()},
      {"a 36-in door made 40 in wide keeps its centre", design(R"({"WIDTH":10})"),
       [](Json& d) { edit(d, OpeningKind::door, 0, OpeningField::width, 40); },
       Json::parse(R"([{"wall":"south","type":"single","width":40,"height":72,
                        "x_center_pct":50}])"),
       Json::array()},
      {"a width reaching within 8 in of a neighbour is refused", design(R"({"WIDTH":10,"WINDOWS":[
                  {"wall":"south","width":18,"height":23,"sill_height":48,"x_center_pct":17.5}]})"),
       [](Json& d) { edit(d, OpeningKind::door, 0, OpeningField::width, 46); },
       Json::array({frontDoor}),
       Json::parse(R"([{"wall":"south","width":18,"height":23,"sill_height":48,
                        "x_center_pct":17.5}])")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    Json d = c.start;
    c.action(d);
    EXPECT_EQ(d["DOORS"], c.doors);
    EXPECT_EQ(d["WINDOWS"], c.windows);
  }
}

TEST(Placement, LimitsOfAnOpening) {
  struct Case {
    const char* name;
    Json start;
    OpeningKind kind;
    int index;
    const char* wall;
    OpeningLimits expected;
  };
  const Json doorAndWindow = design(R"({"WIDTH":10,"WINDOWS":[
      {"wall":"south","width":18,"height":23,"sill_height":48,"x_center_pct":17.5}]})");
  const std::vector<Case> cases = {
      {"lone door on a 120-in wall",
       design(R"({"WIDTH":10})"),
       OpeningKind::door,
       0,
       "south",
       {26.0 / 1.2, 94.0 / 1.2, 24, 104, 60, 78, {}, {}}},
      {"a window to the left bounds the door's position and width",
       doorAndWindow,
       OpeningKind::door,
       0,
       "south",
       {56.0 / 1.2, 94.0 / 1.2, 24, 44, 60, 78, {}, {}}},
      {"the door to the right bounds the window",
       doorAndWindow,
       OpeningKind::window,
       0,
       "south",
       {17.0 / 1.2, 25.0 / 1.2, 12, 26, 12, 36, {}, {}}},
      {"a gable window under a pitch-5 roof",
       design(R"({"WIDTH":10,"WALL_HEIGHT":7.5,
          "WINDOWS":[{"wall":"south","width":14,"height":4,"sill_height":96,"x_center_pct":50,
                      "gable":true}]})"),
       OpeningKind::window,
       0,
       "south",
       {38, 62, 12, 42, 12, 12, 92, 102}},
      {"a gable door falls back to 30 x 48 in",
       design(R"({"WIDTH":16,"ROOF_PITCH":12,
          "WALL_HEIGHT":7.5,"DOORS":[{"wall":"north","gable":true,"sill_height":96}]})"),
       OpeningKind::door,
       0,
       "north",
       {23.0 / 1.92 + 27.5, 169.0 / 1.92 - 27.5, 24, 72, 36, 69, 92, 117}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto limits = getOpeningLimits(c.start, c.kind, c.index, c.wall);
    ASSERT_TRUE(limits.has_value());
    EXPECT_NEAR(limits->posMinPct, c.expected.posMinPct, 1e-9);
    EXPECT_NEAR(limits->posMaxPct, c.expected.posMaxPct, 1e-9);
    EXPECT_EQ(limits->minWidthIn, c.expected.minWidthIn);
    EXPECT_EQ(limits->maxWidthIn, c.expected.maxWidthIn);
    EXPECT_EQ(limits->minHeightIn, c.expected.minHeightIn);
    EXPECT_EQ(limits->maxHeightIn, c.expected.maxHeightIn);
    EXPECT_EQ(limits->sillMinIn, c.expected.sillMinIn);
    EXPECT_EQ(limits->sillMaxIn, c.expected.sillMaxIn);
  }
  EXPECT_FALSE(getOpeningLimits(doorAndWindow, OpeningKind::window, 1, "south"));
}

TEST(Placement, GableHeightIsTheLowerEdgeUnderTheRoofLine) {
  struct Case {
    const char* overrides;
    double pct, widthIn, expectedFt;
  };
  const std::vector<Case> cases = {
      {R"({"WIDTH":10,"ROOF_PITCH":5})", 50, 14, (5 - 7.0 / 12) / 5 * 25 / 12},
      {R"({"WIDTH":10,"ROOF_PITCH":5})", 50, 0, 25.0 / 12},
      {R"({"WIDTH":16,"ROOF_PITCH":12})", 0, 24, 0},
      // Ridge at 4 ft of 16: the peak is 4 ft up and the long side falls over 12 ft.
      {R"({"WIDTH":16,"ROOF_PITCH":12,"RIDGE_POSITION":0.25})", 50, 24, 4 * 7.0 / 12},
      // A barn 12 ft wide breaks 2.4 ft in from each wall (0.4 of the half width), 4 ft up at
      // 20/12, and rises 1.8 ft more to the ridge at 6/12; ROOF_PITCH plays no part.
      {R"({"WIDTH":12,"ROOF_TYPE":"gambrel","ROOF_PITCH":5})", 50, 0, 5.8},
      {R"({"WIDTH":12,"ROOF_TYPE":"gambrel"})", 50, 24, 4 + 0.5 * 2.6},
      // Across the knee the lower edge is on the steep slope, 1.4 ft in.
      {R"({"WIDTH":12,"ROOF_TYPE":"gambrel"})", 20, 24, 20.0 / 12 * 1.4},
      {R"({"WIDTH":12,"ROOF_TYPE":"gambrel","GAMBREL_KNEE":0.6,"GAMBREL_LOWER_PITCH":12})", 50, 0,
       3.6 + 0.5 * 2.4},
      // A shed roof has no gable: its ends are measured under the pitch's triangle.
      {R"({"WIDTH":10,"ROOF_PITCH":5,"ROOF_TYPE":"shed"})", 50, 0, 25.0 / 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.overrides);
    EXPECT_NEAR(gableHeightAt(design(c.overrides), c.pct, c.widthIn), c.expectedFt, 1e-12);
  }
}

TEST(Placement, ABarnsGableOpeningsFitUnderItsBrokenRake) {
  // A window 24 in wide in the middle of the south gable, its bottom 12 in above the 7 ft
  // wall: the outline over its edges (1 ft either side of the ridge) stands 5.3 ft up, and
  // 6 in must stay clear above it.
  const Json barn = design(R"({"WIDTH":12,"WALL_HEIGHT":7,"ROOF_TYPE":"gambrel","WINDOWS":[
      {"wall":"south","width":24,"height":24,"sill_height":96,"x_center_pct":50,"gable":true}]})");
  const auto limits = getOpeningLimits(barn, OpeningKind::window, 0, "south");
  ASSERT_TRUE(limits);
  EXPECT_EQ(limits->maxHeightIn, std::floor(5.3 * 12 - 12 - 6));
  EXPECT_EQ(limits->sillMaxIn, 84 + std::floor(5.3 * 12) - 24 - 6);
}

TEST(Placement, FreeGapsAndOverlaps) {
  // Openings that overlap each other must not open a gap inside themselves.
  const Json nested = design(R"({"WIDTH":10,"DOORS":[
      {"wall":"south","width":100,"x_center_pct":50},{"wall":"south","width":20,"x_center_pct":30}]})");
  EXPECT_FALSE(findBestPosition(nested, "south", 18, false));

  const WallSpans spans = collectWallOpenings(nested, "south");
  EXPECT_EQ(spans.wallLenIn, 120);
  ASSERT_EQ(spans.spans.size(), 2u);
  EXPECT_EQ(spans.spans[0].left, 10);
  EXPECT_EQ(spans.spans[1].left, 26);

  // A band keeps only openings within 8 in of it: a gable door's band starts at the wall top.
  const Json gable = design(R"({"WALL_HEIGHT":8,"DOORS":[
      {"wall":"south","gable":true,"width":30,"height":40,"sill_height":200}]})");
  EXPECT_EQ(collectWallOpenings(gable, "south", true, Band{150, 10}).spans.size(), 0u);
  EXPECT_EQ(collectWallOpenings(gable, "south", true, Band{140, 10}).spans.size(), 1u);
  EXPECT_EQ(collectWallOpenings(gable, "south", false).spans.size(), 0u);

  EXPECT_FALSE(validatePosition(gable, OpeningKind::window, 0, "south", 50));
}

}  // namespace
}  // namespace tindrel::selection
