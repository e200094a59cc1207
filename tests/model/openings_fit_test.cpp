#include "model/openings_fit.h"

#include <gtest/gtest.h>

#include "model/catalog.h"
#include "model/config_ops.h"

namespace tindrel::model {
namespace {

std::vector<std::string> labels(const ShedConfig& record) {
  std::vector<std::string> out;
  for (const MisfitOpening& m : openingsThatNoLongerFit(record)) out.push_back(m.label);
  return out;
}

ShedConfig withValue(ShedConfig record, const char* key, double value) {
  record[key] = value;
  return record;
}

ShedConfig templateRecord(const char* id) {
  return mergeConfig(findTemplate(id)->values);
}

TEST(OpeningsFit, ResizingCases) {
  struct Case {
    const char* what;
    ShedConfig record;
    std::vector<std::string> listed;
  };
  const Case cases[] = {
      {"default at width 4: 6 in each side of the door", withValue(DEFAULTS(), "WIDTH", 4), {}},
      {"default at width 3", withValue(DEFAULTS(), "WIDTH", 3), {"36\" door on south wall"}},
      {"default at wall height 6.5: 72 is not above 72",
       withValue(DEFAULTS(), "WALL_HEIGHT", 6.5),
       {}},
      {"default at wall height 6",
       withValue(DEFAULTS(), "WALL_HEIGHT", 6),
       {"36\" door on south wall"}},
      {"workshop at wall height 6: windows 40 + 22 still fit",
       withValue(templateRecord("workshop"), "WALL_HEIGHT", 6),
       {"60\" door on south wall"}},
      {"test template at depth 4: windows at 33 and 67 % hit the corners",
       withValue(templateRecord("test"), "DEPTH", 4),
       {"24\"×24\" window on east wall", "24\"×24\" window on east wall"}},
  };
  for (const Case& c : cases) EXPECT_EQ(labels(c.record), c.listed) << c.what;
}

TEST(OpeningsFit, FallbacksAndGableOpenings) {
  ShedConfig record = DEFAULTS();
  // A door without sizes is 36 × 80: too tall under a 7 ft wall (80 > 78).
  record["WALL_HEIGHT"] = 7;
  record["DOORS"] = Json::parse(R"([{}])");
  // A window without fields sits on the east wall, 18 × 22 with its sill at 48 (70 ≤ 78).
  record["WINDOWS"] = Json::parse(R"([{}, {"sill_height": 60}])");
  EXPECT_EQ(labels(record),
            (std::vector<std::string>{"36\" door on south wall", "18\"×22\" window on east wall"}));

  // Gable: a 10 ft front wall at pitch 5 rises 25 in at the middle.
  ShedConfig gable = DEFAULTS();
  gable["DOORS"] = Json::array();
  gable["WINDOWS"] = Json::parse(R"([
    {"wall": "south", "gable": true, "width": 12, "height": 12, "sill_height": 92},
    {"wall": "south", "gable": true, "width": 12, "height": 14, "sill_height": 92},
    {"wall": "north", "gable": true, "width": 12, "height": 6, "sill_height": 80},
    {"wall": "north", "gable": true, "width": 12, "height": 6, "sill_height": 92, "x_center_pct": 20}
  ])");
  // bottom 2 + 12 = 14 ≤ 25 − 6; 2 + 14 = 16 fits too; 80 − 90 < 0 is below the wall top;
  // at 20 % the room is 25 × 0.4 = 10, so 2 + 6 > 4.
  EXPECT_EQ(labels(gable), (std::vector<std::string>{"12\"×6\" window on north wall (gable)",
                                                     "12\"×6\" window on north wall (gable)"}));
  gable["ROOF_PITCH"] = 2;  // rise 10: 2 + 12 > 4
  EXPECT_EQ(labels(gable).size(), 4u);
}

TEST(OpeningsFit, DeletingRemovesExactlyTheListedEntries) {
  ShedConfig record = templateRecord("test");
  record["DEPTH"] = 4;  // both east windows now reach into a corner
  record["WINDOWS"].push_back(Json::parse(R"({"wall":"north","width":18,"height":22})"));
  record["DOORS"].push_back(Json::parse(R"({"wall":"east","width":42,"height":70})"));
  const auto misfits = openingsThatNoLongerFit(record);
  ASSERT_EQ(misfits.size(), 3u);
  EXPECT_EQ(misfits[0].kind, OpeningKind::door);
  EXPECT_EQ(misfits[0].index, 1u);
  EXPECT_EQ(misfits[0].label, "42\" door on east wall");

  ShedConfig kept = record;
  deleteOpenings(kept, misfits);
  ASSERT_EQ(kept["DOORS"].size(), 1u);
  EXPECT_EQ(kept["DOORS"][0]["type"], "double");
  ASSERT_EQ(kept["WINDOWS"].size(), 1u);
  EXPECT_EQ(kept["WINDOWS"][0]["wall"], "north");

  // An entry changed since the check is no longer the one the user was asked about.
  ShedConfig changed = record;
  changed["DOORS"][1]["width"] = 20;
  deleteOpenings(changed, misfits);
  EXPECT_EQ(changed["DOORS"].size(), 2u);
  EXPECT_EQ(changed["WINDOWS"].size(), 1u);
}

TEST(OpeningsFit, GableOpeningsOfAGambrelFitUnderItsOutline) {
  // 10 ft wide, walls 7.5 ft: the default gambrel rises 40 in at the knees (24 in in from the
  // walls) and 58 in at the ridge line; a 5 in 12 gable rises 25 in.
  struct Case {
    const char* roof;
    double centrePct, height;
    bool fits;
  };
  const Case cases[] = {
      {"gambrel", 50, 40, true},   // top 46 in above the wall top, 6 in under the ridge's 58 less 6
      {"gambrel", 50, 47, false},  // 53 in: into the header's room
      {"gable", 50, 40, false},    // the same window pokes out of the gable
      {"gambrel", 15, 18, true},   // centre 18 in in: room 30 in, top 24 in
      {"gambrel", 15, 20, false},
  };
  for (const Case& c : cases) {
    ShedConfig record = DEFAULTS();
    record["ROOF_TYPE"] = c.roof;
    record["WINDOWS"] = Json::array({{{"wall", "south"},
                                      {"gable", true},
                                      {"width", 12},
                                      {"height", c.height},
                                      {"sill_height", 96},
                                      {"x_center_pct", c.centrePct}}});
    EXPECT_EQ(labels(record).empty(), c.fits) << c.roof << " " << c.centrePct << " " << c.height;
  }
}

TEST(OpeningsFit, OnlySizeAndPitchKeysAreStructural) {
  for (const char* key : {"WIDTH", "DEPTH", "WALL_HEIGHT", "ROOF_PITCH", "GAMBREL_LOWER_PITCH",
                          "GAMBREL_UPPER_PITCH", "GAMBREL_KNEE"}) {
    EXPECT_TRUE(isStructuralKey(key)) << key;
  }
  for (const char* key : {"OVERHANG_EAVE", "STUD_SPACING", "RIDGE_POSITION", "NAME"}) {
    EXPECT_FALSE(isStructuralKey(key)) << key;
  }
}

}  // namespace
}  // namespace tindrel::model
