#include "model/record.h"

#include <gtest/gtest.h>

namespace tindrel::model {
namespace {

TEST(RecordReaders, TellAbsentNullZeroAndWrongTypeApart) {
  const Json r = Json::parse(R"({"ZERO": 0, "NULL": null, "TEXT": "7.5", "FIVE": 5})");
  struct Case {
    const char* key;
    double orFallback;  // "absent or 0"
    double ifAbsent;    // "absent" only
  };
  for (const Case& c : {Case{"ZERO", 9, 0}, Case{"NULL", 9, 9}, Case{"TEXT", 9, 9},
                        Case{"MISSING", 9, 9}, Case{"FIVE", 5, 5}}) {
    EXPECT_EQ(numberOrFallback(r, c.key, 9), c.orFallback) << c.key;
    EXPECT_EQ(numberIfAbsent(r, c.key, 9), c.ifAbsent) << c.key;
  }
  EXPECT_EQ(stringOrFallback(r, "TEXT", "x"), "7.5");
  EXPECT_EQ(stringOrFallback(r, "FIVE", "x"), "x");
  EXPECT_FALSE(numberAt(Json::array(), "WIDTH").has_value());
}

TEST(RecordTypeProblems, NameEachWrongValueOnce) {
  const Json r = Json::parse(R"({"WIDTH": "12", "TRIM": "no", "DOORS": [{"width": "36"}, 5],
                                 "UNKNOWN": "kept", "DORMERS": [1, 2]})");
  const auto lines = describeTypeProblems(r);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "WIDTH should be a number, not \"12\"; it is read as absent");
  EXPECT_EQ(lines[1], "TRIM should be true or false, not \"no\"; it is read as absent");
  EXPECT_EQ(lines[2], "DOORS[0].width should be a number, not \"36\"; it is read as absent");
  EXPECT_EQ(lines[3], "DOORS[1] should be an object; it is ignored");
  EXPECT_TRUE(describeTypeProblems(Json::parse(R"({"WIDTH": 10, "NAME": "x"})")).empty());
}

}  // namespace
}  // namespace tindrel::model
