#include "model/record_fields.h"

#include <gtest/gtest.h>

namespace tindrel::model {
namespace {

TEST(RecordFields, TellAbsentNullZeroWrongTypeAndUnusableApart) {
  const Json r = Json::parse(
      R"({"ZERO": 0, "NULL": null, "TEXT": "7.5", "FIVE": 5, "HUGE": 1e9, "EDGE": -20})");
  struct Case {
    const char* key;
    double absentOrZero;
    double absent;
  };
  for (const Case& c :
       {Case{"ZERO", 9, 0}, Case{"NULL", 9, 9}, Case{"TEXT", 9, 9}, Case{"MISSING", 9, 9},
        Case{"FIVE", 5, 5}, Case{"HUGE", 9, 9}, Case{"EDGE", -20, -20}}) {
    const NumberField orZero{c.key, 20, FallsBackWhen::absentOrZero, 9, kNotRead, kNotRead};
    const NumberField onlyAbsent{c.key, 20, FallsBackWhen::absent, 9, kNotRead, kNotRead};
    EXPECT_EQ(readNumber(r, orZero, Reader::engine), c.absentOrZero) << c.key;
    EXPECT_EQ(readNumber(r, onlyAbsent, Reader::engine), c.absent) << c.key;
  }
  EXPECT_TRUE(listAt(r, "FIVE").empty());
  EXPECT_TRUE(listAt(Json::array(), "DOORS").empty());
  const Json doors = Json::parse(R"({"DOORS": [{"width": 30}, 5, null, {"width": 40}]})");
  const auto entries = openingEntries(doors, "DOORS");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ((*entries[1])["width"], 40);
}

}  // namespace
}  // namespace tindrel::model
