#include "model/record_reader.h"

#include <gtest/gtest.h>

#include <sstream>

#include "model/key_value_store.h"
#include "model/working_snapshot.h"

namespace tindrel::model {
namespace {

std::string nested(const std::string& key, int depth) {
  return "{\"" + key + "\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
}

TEST(RecordReader, RefusesTextBeyondTheLimitsWithTheLimitNamed) {
  std::string manyKeys = "{";
  for (int i = 0; i < 80000; ++i) manyKeys += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
  manyKeys += "}";
  std::string manyWindows = "{\"WINDOWS\": [{}";
  for (int i = 1; i < 201; ++i) manyWindows += ",{}";
  manyWindows += "]}";
  const struct {
    std::string text;
    std::string fault;
  } cases[] = {
      {nested("NAME", 63), ""},  // 64 levels with the record itself
      {nested("NAME", 64), "nested more than 64 levels deep at line 1, column 73"},
      {nested("UNKNOWN", 100000), "nested more than 64 levels deep"},
      {"{\"WIDTH\": " + std::string(2500, '[') + std::string(2500, ']') + "}", "nested more"},
      {manyKeys, "an object with more than 1000 keys at line 1"},
      {manyWindows, "WINDOWS holds 201 entries; a design holds at most 200"},
      {"{\"X\": [" + std::string(20000, '0').replace(1, 19998, std::string(19998, ',')) + "]}",
       "a list with more than 10000 entries"},
      {std::string(17u << 20, ' '), "more than 16 MB of text; a design is at most 16 MB"},
      {"1e400", "a design must be a JSON object"},
      {"[1, 2]", "a design must be a JSON object"},
      {"{\"WIDTH\": 14,", "invalid JSON at line 1, column 14"},
      {"{\"NAME\": \"" + std::string(100000, 'x'), "invalid JSON at line 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    const JsonRead read = readRecordText(c.text);
    if (c.fault.empty()) {
      EXPECT_TRUE(read.value.has_value()) << read.error;
      continue;
    }
    EXPECT_FALSE(read.value.has_value());
    EXPECT_EQ(read.error.rfind(c.fault, 0), 0u) << read.error;
    EXPECT_LT(read.error.size(), 300u);  // never the whole value
    EXPECT_TRUE(read.warnings.empty());
  }
}

TEST(RecordReader, NumbersBeyondADoubleReadAsNullWithTheKeyNamed) {
  const JsonRead read = readRecordText(
      R"({"DEPTH": -1e400, "DOORS": [{"width": 36}, {"width": 1E+999, "height": 72}],)"
      R"( "WIDTH": 1e-400, "NAME": "1e400", "ROOF_PITCH": )" +
      std::string(400, '9') + "}");
  ASSERT_TRUE(read.value.has_value()) << read.error;
  const Json& r = *read.value;
  EXPECT_TRUE(r["DEPTH"].is_null());
  EXPECT_TRUE(r["DOORS"][1]["width"].is_null());
  EXPECT_EQ(r["DOORS"][1]["height"], 72);
  EXPECT_EQ(r["WIDTH"], 0.0);  // an underflow is just a tiny number
  EXPECT_EQ(r["NAME"], "1e400");
  EXPECT_TRUE(r["ROOF_PITCH"].is_null());
  ASSERT_EQ(read.warnings.size(), 3u);
  EXPECT_EQ(read.warnings[0], "DEPTH -1e400 is beyond the range of a number; it is read as absent");
  EXPECT_EQ(read.warnings[1].rfind("DOORS[1].width 1E+999 is beyond", 0), 0u);
  EXPECT_EQ(read.warnings[2].rfind("ROOF_PITCH " + std::string(40, '9') + "... is beyond", 0), 0u);
}

TEST(RecordReader, StreamsAreReadNoFurtherThanTheLimit) {
  std::istringstream small("{\"WIDTH\": 12}");
  std::string text;
  EXPECT_TRUE(readBoundedStream(small, 100, text));
  EXPECT_EQ(text, "{\"WIDTH\": 12}");
  std::istringstream large(std::string(101, ' '));
  EXPECT_FALSE(readBoundedStream(large, 100, text));
  EXPECT_LE(text.size(), 100u);
}

TEST(WorkingSnapshot, AnUnreadableSnapshotIsSetAsideNotLost) {
  const std::string cases[] = {
      "{\"config\": " + nested("NAME", 100000) + "}",
      "{\"config\": {\"WIDTH\": 12",
      "{\"config\": [1]}",
  };
  for (const std::string& bad : cases) {
    MemoryStore store;
    store.set(kWorkingShedKey, bad);
    EXPECT_FALSE(loadWorkingShed(store).has_value());
    const auto warning = setAsideUnreadableWorkingShed(store);
    ASSERT_TRUE(warning.has_value());
    EXPECT_NE(warning->find("kept under _sf_working_shed_unreadable"), std::string::npos);
    EXPECT_FALSE(store.get(kWorkingShedKey).has_value());
    EXPECT_EQ(store.get(kUnreadableWorkingShedKey), bad);
  }
  MemoryStore good;
  writeWorkingShed(good, Json{{"WIDTH", 12}}, 1);
  const auto before = good.get(kWorkingShedKey);
  EXPECT_FALSE(setAsideUnreadableWorkingShed(good).has_value());
  EXPECT_EQ(good.get(kWorkingShedKey), before);
}

}  // namespace
}  // namespace tindrel::model
