#include "model/units.h"

#include <gtest/gtest.h>

#include "model/catalog.h"

namespace tindrel::model {
namespace {

TEST(Units, PreferenceReadsFeetUnlessInchesOrMetresAndSurvivesTheStore) {
  MemoryStore store;
  EXPECT_EQ(loadUnits(store), Units::Feet);
  for (const char* other : {"ft", "cm", "", "M"}) {
    store.set(kUnitsKey, other);
    EXPECT_EQ(loadUnits(store), Units::Feet) << other;
  }
  ASSERT_TRUE(storeUnits(store, Units::Metres));
  EXPECT_EQ(store.get(kUnitsKey), "m");
  EXPECT_EQ(loadUnits(store), Units::Metres);
  storeUnits(store, Units::Inches);
  EXPECT_EQ(loadUnits(store), Units::Inches);
}

TEST(Units, FixedDecimalsRoundsExactHalvesUp) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  for (const Case& c : {Case{3.048, 2, "3.05"}, Case{4.8768, 2, "4.88"}, Case{0.125, 2, "0.13"},
                        Case{2.5, 0, "3"}, Case{1.005, 2, "1.00"}, Case{14.864, 1, "14.9"},
                        Case{160, 0, "160"}, Case{0, 2, "0.00"}, Case{-0.125, 2, "-0.13"}}) {
    EXPECT_EQ(fixedDecimals(c.value, c.decimals), c.text) << c.value;
  }
}

TEST(Units, FormatValWritesLengthsInTheChosenUnit) {
  struct Case {
    const char* key;
    double value;
    Units units;
    const char* text;
  };
  for (const Case& c : {
           Case{"WIDTH", 10, Units::Feet, "10'"},
           Case{"WALL_HEIGHT", 7.5, Units::Feet, "7.5'"},
           Case{"WIDTH", 10, Units::Inches, "120\""},
           Case{"OVERHANG_EAVE", 0.25, Units::Inches, "3\""},
           Case{"OVERHANG_RAKE", 0.3, Units::Inches, "3.6\""},
           Case{"DEPTH", 16, Units::Metres, "4.88m"},
           Case{"OVERHANG_EAVE", 1, Units::Metres, "0.30m"},
           Case{"ROOF_PITCH", 5, Units::Metres, "5/12"},
           Case{"STUD_SPACING", 16, Units::Inches, "16"},
           Case{"RIDGE_POSITION", 0.45, Units::Metres, "0.45"},
       }) {
    EXPECT_EQ(formatVal(c.key, c.value, c.units), c.text) << c.key << " " << c.value;
  }
}

TEST(Units, OverlayShowsTheFootprint) {
  EXPECT_EQ(dimensionOverlayText(DEFAULTS(), Units::Feet), "10' × 16'");
  EXPECT_EQ(dimensionOverlayText(DEFAULTS(), Units::Inches), "120\" × 192\"");
  EXPECT_EQ(dimensionOverlayText(DEFAULTS(), Units::Metres), "3.05m × 4.88m");
  EXPECT_EQ(dimensionOverlayText(Json::parse(R"({"WIDTH":12.5})"), Units::Feet), "12.5' × 16'");
  EXPECT_EQ(dimensionOverlayText(Json::object(), Units::Inches), "120\" × 192\"");
}

}  // namespace
}  // namespace tindrel::model
