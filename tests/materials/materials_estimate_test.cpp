#include "materials/materials_estimate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "materials/estimate_fixtures.h"
#include "materials/estimate_text.h"
#include "model/catalog.h"
#include "model/config_ops.h"

namespace tindrel::materials {
namespace {

using model::Json;

model::ShedConfig defaultsWith(const Json& overrides) {
  return model::mergeConfig(Json::object(), overrides);
}

TEST(DefaultDesign, EveryLineAndTheTotal) {
  const MaterialsEstimate e = calculateMaterials(defaultMembers(), model::DEFAULTS());

  EXPECT_EQ(linesOf(e.sheets), (std::vector<SeenLine>{
                                   {"Roof sheathing (OSB 7/16)", 6, 77.88},
                                   {"Subfloor (3/4 plywood)", 5, 214.90},
                                   {"Siding (T1-11)", 13, 428.74},
                               }));
  EXPECT_EQ(linesOf(e.roofing), (std::vector<SeenLine>{
                                    {"Shingles (bundles)", 6, 197.88},
                                    {"Drip edge (10ft)", 6, 35.88},
                                    {"Felt underlayment", 1, 22.98},
                                }));
  EXPECT_EQ(linesOf(e.trim), (std::vector<SeenLine>{
                                 {"Fascia 1x8x16", 4, 127.92},
                                 {"Soffit 1x6x16", 6, 143.88},
                                 {"Corner boards 1x4x8", 8, 55.84},
                                 {"Door trim 1x4x8", 2, 13.96},
                                 {"Door panel trim 1x4x8", 3, 20.94},
                             }));
  EXPECT_EQ(linesOf(e.hardware), (std::vector<SeenLine>{
                                     {"T-hinge set (3 per leaf)", 1, 12.98},
                                     {"T-handle latch w/lock", 1, 14.98},
                                     {"Joist hangers", 12, 15.36},
                                     {"Hurricane ties", 24, 33.12},
                                     {"16d nails (5lb box)", 3, 38.94},
                                     {"3\" screws (5lb box)", 2, 37.96},
                                 }));

  ASSERT_EQ(e.lumber.size(), 2u);
  const LumberLine* skids = e.lumber.find("4x6");
  const LumberLine* joists = e.lumber.find("2x8");
  ASSERT_TRUE(skids && skids->pricing && joists && joists->pricing);
  EXPECT_EQ(e.lumber.begin()->first, "4x6");  // cut-list order
  EXPECT_EQ(skids->count, 3);
  EXPECT_DOUBLE_EQ(skids->totalLength, 47.625);
  // No 4x6 is sold long enough, so the longest sold length is priced.
  EXPECT_EQ(skids->pricing->stdLength, 12);
  EXPECT_DOUBLE_EQ(skids->pricing->unitCost, 22.98);
  EXPECT_NEAR(skids->pricing->totalCost, 68.94, 1e-9);
  EXPECT_EQ(joists->count, 11);
  EXPECT_EQ(joists->pricing->boardsNeeded, 11);
  EXPECT_EQ(joists->pricing->stdLength, 12);  // 2x8 has no 10-ft price
  EXPECT_NEAR(joists->pricing->totalCost, 175.78, 1e-9);

  EXPECT_EQ(std::llround(e.totalCost * 100), 173886);
}

TEST(CornerBoards, LengthIsTheFirstStockLengthCoveringTheWallHeight) {
  struct Case {
    Json wallHeight;
    const char* line;
    double cost;  // 8 boards
  };
  const Case cases[] = {
      {9, "Corner boards 1x4x10", 8 * 8.98},     {12, "Corner boards 1x4x12", 8 * 10.98},
      {8, "Corner boards 1x4x8", 8 * 6.98},      {7.5, "Corner boards 1x4x8", 8 * 6.98},
      {12.5, "Corner boards 1x4x16", 8 * 14.98}, {40, "Corner boards 1x4x16", 8 * 14.98},
      {0, "Corner boards 1x4x8", 8 * 6.98},      {nullptr, "Corner boards 1x4x8", 8 * 6.98},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wallHeight.dump());
    const MaterialsEstimate e =
        calculateMaterials({}, defaultsWith({{"WALL_HEIGHT", c.wallHeight}}));
    int cornerLines = 0;
    for (const SeenLine& line : linesOf(e.trim)) {
      if (line.name.starts_with("Corner boards")) {
        ++cornerLines;
        EXPECT_EQ(line, (SeenLine{c.line, 8, c.cost}));
      }
    }
    EXPECT_EQ(cornerLines, 1);
  }
}

TEST(RoofPitch, AbsentOrZeroReadsAsSix) {
  // 12 × 16 ft: pitch 6 needs 8 roof sheets (228 ft²), pitch 5 only 7 (221 ft²).
  struct Case {
    Json pitch;
    long long roofSheathing;
  };
  const Case cases[] = {{6, 8}, {nullptr, 8}, {0, 8}, {"steep", 8}, {5, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pitch.dump());
    const MaterialsEstimate e =
        calculateMaterials({}, defaultsWith({{"WIDTH", 12}, {"ROOF_PITCH", c.pitch}}));
    EXPECT_EQ(e.sheets.find("Roof sheathing (OSB 7/16)")->count, c.roofSheathing);
  }
}

TEST(Overhangs, RakeWidensTheRoofAndEdgesAndBothFeedTheSoffit) {
  // 10 ft wide at pitch 5 (slope 5.417 ft), 14 ft deep: thresholds fall between the cases.
  struct Case {
    Json eave, rake;
    long long soffit;  // 0: no soffit line
    long long dripEdge;
    long long roofSheathing;
  };
  const Case cases[] = {
      {0, 0, 0, 5, 5},              // E = 2D = 28
      {1, 0, 4, 5, 5},              // the eave overhang adds soffit but no edge or roof area
      {0, 0.5, 2, 6, 6},            // E = 2(D + 1)
      {nullptr, nullptr, 6, 6, 6},  // absent: 1 and 0.5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.eave.dump() + " / " + c.rake.dump());
    Json record = defaultsWith({{"DEPTH", 14}});
    record["OVERHANG_EAVE"] = c.eave;
    record["OVERHANG_RAKE"] = c.rake;
    const MaterialsEstimate e = calculateMaterials({}, record);
    const MaterialLine* soffit = e.trim.find("Soffit 1x6x16");
    if (c.soffit == 0) {
      EXPECT_EQ(soffit, nullptr);
    } else {
      ASSERT_NE(soffit, nullptr);
      EXPECT_EQ(soffit->count, c.soffit);
      EXPECT_NEAR(soffit->cost, c.soffit * 23.98, 1e-9);
    }
    EXPECT_EQ(e.roofing.find("Drip edge (10ft)")->count, c.dripEdge);
    EXPECT_EQ(e.sheets.find("Roof sheathing (OSB 7/16)")->count, c.roofSheathing);
  }
}

TEST(Workshop, WindowsDoubleDoorAndTheirTrim) {
  const MaterialsEstimate e =
      calculateMaterials({}, model::mergeConfig(model::findTemplate("workshop")->values));

  EXPECT_EQ(linesOf(e.trim), (std::vector<SeenLine>{
                                 {"Fascia 1x8x16", 4, 127.92},
                                 {"Soffit 1x6x16", 6, 143.88},
                                 {"Corner boards 1x4x10", 8, 71.84},
                                 {"Window trim 1x4x8", 3, 20.94},  // 3 × 6.67 ft = 20 ft
                                 {"Door trim 1x4x8", 3, 20.94},
                                 {"Door panel trim 1x4x8", 6, 41.88},
                             }));
  EXPECT_EQ(linesOf(e.hardware), (std::vector<SeenLine>{
                                     {"Window 18x22\" (flush mount)", 3, 195},
                                     {"T-hinge set (3 per leaf)", 2, 25.96},
                                     {"T-handle latch w/lock", 1, 14.98},
                                     {"Barrel bolts (pair)", 1, 8.98},
                                     {"Joist hangers", 12, 15.36},
                                     {"Hurricane ties", 24, 33.12},
                                     {"16d nails (5lb box)", 3, 38.94},
                                     {"3\" screws (5lb box)", 2, 37.96},
                                 }));
  EXPECT_EQ(e.sheets.find("Siding (T1-11)")->count, 16);  // 504 ft² of wall
}

TEST(Windows, OneLinePerSizeAndTrimFromTheFirstWindow) {
  const Json record = defaultsWith(
      {{"WINDOWS", Json::parse(R"([{"width": 18, "height": 22}, {"width": 48, "height": 48},
                                   {"width": 18, "height": 22}])")}});
  const MaterialsEstimate e = calculateMaterials({}, record);
  EXPECT_EQ(linesOf(e.hardware)[0], (SeenLine{"Window 18x22\" (flush mount)", 2, 130}));
  EXPECT_EQ(linesOf(e.hardware)[1], (SeenLine{"Window 48x48\" (flush mount)", 1, 65}));
  // 3 × 6.67 ft = 20 ft → 3 boards; each window's own perimeter would need 4.
  EXPECT_EQ(e.trim.find("Window trim 1x4x8")->count, 3);
}

TEST(Windows, NameUsesShortestNumbersAndTheEstimatesFallbacks) {
  struct Case {
    const char* entry;
    const char* name;
  };
  const Case cases[] = {
      {R"({})", "Window 18x23\" (flush mount)"},
      {R"({"width": 0, "height": 0})", "Window 18x23\" (flush mount)"},
      {R"({"width": "wide", "height": 22})", "Window 18x22\" (flush mount)"},
      {R"({"width": 24.5, "height": 36})", "Window 24.5x36\" (flush mount)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    const Json windows = Json::array({Json::parse(c.entry)});
    const MaterialsEstimate e = calculateMaterials({}, defaultsWith({{"WINDOWS", windows}}));
    EXPECT_EQ(namesOf(e.hardware).front(), c.name);
  }
}

TEST(Windows, NoneOrOnlyMalformedEntriesAddNoWindowLines) {
  for (const char* windows : {R"([])", R"([5, "x", null])", R"("three")"}) {
    SCOPED_TRACE(windows);
    const MaterialsEstimate e =
        calculateMaterials({}, defaultsWith({{"WINDOWS", Json::parse(windows)}}));
    EXPECT_FALSE(e.trim.contains("Window trim 1x4x8"));
    EXPECT_EQ(namesOf(e.hardware).front(), "T-hinge set (3 per leaf)");
  }
}

TEST(Doors, LinesAccumulateOverEveryDoor) {
  const Json doors = Json::parse(R"([{"type": "single"}, {"type": "double", "width": 60},
                                     {"type": "double", "width": 60}])");
  const MaterialsEstimate e = calculateMaterials({}, defaultsWith({{"DOORS", doors}}));
  EXPECT_EQ(linesOf(e.hardware)[0], (SeenLine{"T-hinge set (3 per leaf)", 5, 5 * 12.98}));
  EXPECT_EQ(linesOf(e.hardware)[1], (SeenLine{"T-handle latch w/lock", 3, 3 * 14.98}));
  EXPECT_EQ(linesOf(e.hardware)[2], (SeenLine{"Barrel bolts (pair)", 2, 2 * 8.98}));
  // Counts are ceiled per door: 2 + 3 + 3 and 3 + 6 + 6.
  EXPECT_EQ(e.trim.find("Door trim 1x4x8")->count, 8);
  EXPECT_EQ(e.trim.find("Door panel trim 1x4x8")->count, 15);

  const MaterialsEstimate none = calculateMaterials({}, defaultsWith({{"DOORS", Json::array()}}));
  EXPECT_FALSE(none.trim.contains("Door trim 1x4x8"));
  EXPECT_EQ(namesOf(none.hardware).front(), "Joist hangers");
}

TEST(Siding, AnythingButT111GetsWallSheathingAndEverySidingPricesAsT111) {
  struct Case {
    Json siding;
    std::vector<SeenLine> sheets;
  };
  const std::vector<Case> cases = {
      {"vinyl",
       {{"Wall sheathing (OSB 7/16)", 13, 13 * 12.98},
        {"Roof sheathing (OSB 7/16)", 6, 77.88},
        {"Subfloor (3/4 plywood)", 5, 214.90},
        {"Siding (vinyl)", 13, 428.74}}},
      {"T1-11",
       {{"Roof sheathing (OSB 7/16)", 6, 77.88},
        {"Subfloor (3/4 plywood)", 5, 214.90},
        {"Siding (T1-11)", 13, 428.74}}},
      // Absent is not "T1-11", yet the line names it so.
      {nullptr,
       {{"Wall sheathing (OSB 7/16)", 13, 13 * 12.98},
        {"Roof sheathing (OSB 7/16)", 6, 77.88},
        {"Subfloor (3/4 plywood)", 5, 214.90},
        {"Siding (T1-11)", 13, 428.74}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.siding.dump());
    const MaterialsEstimate e = calculateMaterials({}, defaultsWith({{"SIDING", c.siding}}));
    EXPECT_EQ(linesOf(e.sheets), c.sheets);
  }
}

TEST(LumberPricing, ShortestSoldLengthCoveringTheAveragePiece) {
  struct Case {
    std::vector<engine::MemberEntry> members;
    double stdLength;
    double unitCost;
  };
  const std::vector<Case> cases = {
      {{{"", "2x4", 7, 1}}, 8, 4.98},
      {{{"", "2x4", 8, 1}}, 8, 4.98},
      {{{"", "2x4", 8.01, 1}}, 10, 7.18},
      {{{"", "2x8", 9, 1}}, 12, 15.98},                      // 10 ft is stocked but not sold
      {{{"", "2x10", 5, 1}}, 10, 18.98},                     // 8 ft is not sold
      {{{"", "2x12", 20, 1}}, 16, 38.98},                    // longer than any: the longest sold
      {{{"", "2x6", 6, 1}, {"", "2x6", 14, 1}}, 10, 10.48},  // average of 10 ft
      {{{"", "2x6", 6, 3}, {"", "2x6", 14, 1}}, 8, 7.98},    // counts weight the average
      {{{"", "2x2x6", 11, 2}}, 12, 12.98},                   // priced as 2x6
  };
  const double withoutLumber = calculateMaterials({}, model::DEFAULTS()).totalCost;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.members.front().size + " " + std::to_string(c.members.front().length));
    const MaterialsEstimate e = calculateMaterials(c.members, model::DEFAULTS());
    ASSERT_EQ(e.lumber.size(), 1u);
    const LumberLine& line = e.lumber.begin()->second;
    ASSERT_TRUE(line.pricing);
    EXPECT_EQ(line.pricing->stdLength, c.stdLength);
    EXPECT_DOUBLE_EQ(line.pricing->unitCost, c.unitCost);
    EXPECT_EQ(line.pricing->boardsNeeded, line.count);
    EXPECT_DOUBLE_EQ(line.pricing->totalCost, static_cast<double>(line.count) * c.unitCost);
    EXPECT_NEAR(e.totalCost, withoutLumber + line.pricing->totalCost, 1e-9);
  }
}

TEST(LumberPricing, SizeNotInTheCatalogueIsCountedButAddsNothing) {
  std::vector<engine::MemberEntry> members = defaultMembers();
  members.push_back({"post", "6x6", 10, 2});
  members.push_back({"post", "6x6", 4, 1});
  const MaterialsEstimate withPost = calculateMaterials(members, model::DEFAULTS());
  const MaterialsEstimate without = calculateMaterials(defaultMembers(), model::DEFAULTS());

  const LumberLine* post = withPost.lumber.find("6x6");
  ASSERT_NE(post, nullptr);
  EXPECT_EQ(post->count, 3);
  EXPECT_DOUBLE_EQ(post->totalLength, 24);
  EXPECT_FALSE(post->pricing);
  EXPECT_DOUBLE_EQ(withPost.totalCost, without.totalCost);
}

TEST(LumberTally, SkipsEntriesWithoutSizeAndReadsOddCountsAndLengths) {
  const std::vector<engine::MemberEntry> members = {
      {"skid", "", 10, 5},               // no size: skipped
      {"skid", "4x6", 10, 0},            // count 0 reads as 1
      {"skid", "4x6", 10, -4},           // a negative count too
      {"skid", "4x6", std::nan(""), 1},  // a length that is not a number reads as 0
      {"skid", "4x6", HUGE_VAL, 1},      // and so does an infinite one
  };
  const MaterialsEstimate e = calculateMaterials(members, model::DEFAULTS());
  ASSERT_EQ(e.lumber.size(), 1u);
  const LumberLine& line = e.lumber.begin()->second;
  EXPECT_EQ(line.count, 4);
  EXPECT_DOUBLE_EQ(line.totalLength, 20);
  ASSERT_TRUE(line.pricing);
  EXPECT_EQ(line.pricing->stdLength, 8);  // average 5 ft
}

TEST(MissingDimensions, PriceTheBuildingTheEngineDraws) {
  Json missing = model::DEFAULTS();
  missing.erase("WIDTH");
  missing.erase("DEPTH");
  missing["WALL_HEIGHT"] = 0;
  const Json engineFallbacks = defaultsWith({{"WIDTH", 10}, {"DEPTH", 12}, {"WALL_HEIGHT", 8}});

  const MaterialsEstimate e = calculateMaterials(defaultMembers(), missing);
  EXPECT_TRUE(std::isfinite(e.totalCost));
  EXPECT_EQ(formatEstimateJson(e),
            formatEstimateJson(calculateMaterials(defaultMembers(), engineFallbacks)));
}

TEST(MissingDimensions, AnEmptyOrNonObjectRecordStillPricesFinitely) {
  for (const char* record : {R"({})", R"(null)", R"([1, 2])", R"("shed")"}) {
    SCOPED_TRACE(record);
    const MaterialsEstimate e = calculateMaterials(defaultMembers(), Json::parse(record));
    EXPECT_TRUE(std::isfinite(e.totalCost));
    EXPECT_GT(e.totalCost, 0);
    EXPECT_EQ(e.sheets.find("Siding (T1-11)")->count, 11);  // 2 × 22 × 8 ft of wall
  }
}

void expectSaneQuantities(const MaterialsEstimate& e) {
  for (const auto* group : {&e.sheets, &e.roofing, &e.trim, &e.hardware}) {
    for (const auto& [name, line] : *group) {
      SCOPED_TRACE(name);
      EXPECT_GE(line.count, 0);
      EXPECT_TRUE(std::isfinite(line.cost));
      EXPECT_GE(line.cost, 0);
    }
  }
  EXPECT_TRUE(std::isfinite(e.totalCost));
}

TEST(AbsurdRecords, QuantitiesStayFiniteAndNeverNegative) {
  const char* overrides[] = {
      R"({"WIDTH": 1e300, "DEPTH": 1e300, "WALL_HEIGHT": 1e300, "ROOF_PITCH": 1e300})",
      R"({"OVERHANG_EAVE": 1e300, "OVERHANG_RAKE": -1e300})",
      R"({"WIDTH": -10, "DEPTH": -16, "WALL_HEIGHT": -8, "ROOF_PITCH": -5})",
      R"({"OVERHANG_EAVE": -5, "OVERHANG_RAKE": -5})",
      R"({"WIDTH": 999, "DEPTH": 999, "WALL_HEIGHT": 999, "ROOF_PITCH": 999})",
      R"({"DOORS": [{"width": 1e300, "height": -1e300}, {"width": -36, "height": -72}]})",
      R"({"WINDOWS": [{"width": -18, "height": -22}, {"width": 1e308, "height": 1e308}]})",
      R"({"WIDTH": "ten", "DEPTH": true, "SIDING": 7, "DOORS": {"a": 1}})",
  };
  for (const char* o : overrides) {
    SCOPED_TRACE(o);
    expectSaneQuantities(calculateMaterials(defaultMembers(), defaultsWith(Json::parse(o))));
  }
}

TEST(AbsurdRecords, ValuesBeyondTheEnginesBoundsReadAsAbsent) {
  const MaterialsEstimate huge = calculateMaterials(
      {}, defaultsWith(Json::parse(R"({"WIDTH": 1e300, "WINDOWS": [{"width": 1e300}]})")));
  const MaterialsEstimate fallback =
      calculateMaterials({}, defaultsWith(Json::parse(R"({"WIDTH": 10, "WINDOWS": [{}]})")));
  EXPECT_EQ(formatEstimateJson(huge), formatEstimateJson(fallback));
  EXPECT_EQ(namesOf(huge.hardware).front(), "Window 18x23\" (flush mount)");
}

TEST(AbsurdRecords, HugeOpeningListsFinish) {
  Json windows = Json::array();
  for (int i = 0; i < 30000; ++i) {
    windows.push_back({{"width", 12 + i * 0.01}, {"height", 22}});  // every size distinct
  }
  const Json doors = Json(std::vector<Json>(30000, Json{{"type", "double"}}));
  const MaterialsEstimate e =
      calculateMaterials({}, defaultsWith({{"WINDOWS", windows}, {"DOORS", doors}}));
  EXPECT_EQ(e.hardware.size(), 30000u + 7);
  EXPECT_EQ(e.hardware.find("T-hinge set (3 per leaf)")->count, 60000);
  EXPECT_EQ(e.hardware.find("Window 12x22\" (flush mount)")->count, 1);
  expectSaneQuantities(e);
}

}  // namespace
}  // namespace tindrel::materials
