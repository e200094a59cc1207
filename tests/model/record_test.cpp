#include "model/record.h"

#include <gtest/gtest.h>

namespace tindrel::model {
namespace {

TEST(RecordReaders, TellWrongTypesApart) {
  const Json r = Json::parse(R"({"NULL": null, "TEXT": "7.5", "FIVE": 5})");
  EXPECT_EQ(numberAt(r, "FIVE"), 5);
  EXPECT_FALSE(numberAt(r, "TEXT").has_value());
  EXPECT_FALSE(numberAt(r, "NULL").has_value());
  EXPECT_EQ(stringOrFallback(r, "TEXT", "x"), "7.5");
  EXPECT_EQ(stringOrFallback(r, "FIVE", "x"), "x");
  EXPECT_FALSE(numberAt(Json::array(), "WIDTH").has_value());
}

TEST(RecordTypeProblems, NameEachWrongValueOnce) {
  const Json r = Json::parse(R"({"WIDTH": "12", "TRIM": "no", "DOORS": [{"width": "36"}, 5],
                                 "UNKNOWN": "kept", "DORMERS": [1, 2]})");
  const auto lines = describeTypeProblems(r);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "WIDTH should be a number, not a string (\"12\"); it is read as absent");
  EXPECT_EQ(lines[1], "TRIM should be true or false, not a string (\"no\"); it is read as absent");
  EXPECT_EQ(lines[2],
            "DOORS[0].width should be a number, not a string (\"36\"); it is read as absent");
  EXPECT_EQ(lines[3], "DOORS[1] should be an object, not a number (5); it is ignored");
  EXPECT_TRUE(describeTypeProblems(Json::parse(R"({"WIDTH": 10, "NAME": "x"})")).empty());
}

TEST(RecordTypeProblems, NameTheKindAndQuoteOnlyAShortPrefix) {
  struct Case {
    const char* value;
    const char* described;
  };
  const std::string longText(5000, 'x');
  for (const Case& c : {
           Case{R"("12")", R"(a string ("12"))"},
           Case{"[1, [2], 3]", "an array of 3 values"},
           Case{R"({"a": {"b": 1}})", "an object of 1 key"},
           Case{"false", "a boolean (false)"},
           Case{"7.5", "a number (7.5)"},
           Case{"null", "null"},
       }) {
    EXPECT_EQ(describeValue(Json::parse(c.value)), c.described) << c.value;
  }
  // At most 40 characters of the value's text, marked as cut; the cut never splits a character.
  EXPECT_EQ(describeValue(Json(longText)), "a string (\"" + std::string(39, 'x') + "...)");
  const std::string wide = describeValue(Json(std::string(100, '\xE9')));
  EXPECT_LT(wide.size(), 60u);
}

TEST(RecordTypeProblems, AValueNestedThousandsDeepIsDescribedWithoutRecursion) {
  // Built by hand: the parser's own depth is not what is being tested here.
  Json deep = Json::array();
  for (int i = 0; i < 2500; ++i) {
    Json outer = Json::array();
    outer.push_back(std::move(deep));
    deep = std::move(outer);
  }
  Json record = Json::object();
  record["NAME"] = std::move(deep);
  const auto lines = describeTypeProblems(record);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "NAME should be a string, not an array of 1 value; it is read as absent");
}

}  // namespace
}  // namespace tindrel::model
