#include "model/working_snapshot.h"

#include <gtest/gtest.h>

#include "model/catalog.h"

namespace tindrel::model {
namespace {

TEST(DefaultShedName, UsesShortestNumbersAndItsOwnFallbacks) {
  struct Case {
    const char* record;
    const char* name;
  };
  for (const Case& c :
       {Case{R"({"WIDTH":10,"DEPTH":16})", "10x16 Shed"},
        Case{R"({"WIDTH":12.5,"DEPTH":16})", "12.5x16 Shed"}, Case{R"({})", "10x16 Shed"},
        Case{R"({"WIDTH":0,"DEPTH":"x"})", "10x16 Shed"}}) {
    EXPECT_EQ(defaultShedName(Json::parse(c.record)), c.name) << c.record;
  }
}

TEST(WorkingSnapshot, StoresNameConfigTemplateAndTime) {
  MemoryStore store;
  ASSERT_TRUE(writeWorkingShed(store, DEFAULTS(), 1234));
  const Json stored = Json::parse(*store.get(kWorkingShedKey));
  std::vector<std::string> keys;
  for (const auto& [key, value] : stored.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"name", "config", "template", "savedAt"}));
  EXPECT_EQ(stored["name"], "10x16 Shed");
  EXPECT_EQ(stored["config"], DEFAULTS());
  EXPECT_EQ(stored["template"], "garden-shed");
  EXPECT_EQ(stored["savedAt"], 1234);

  const auto loaded = loadWorkingShed(store);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->config, DEFAULTS());
}

TEST(WorkingSnapshot, InvalidTextReadsAsAbsent) {
  MemoryStore store;
  EXPECT_FALSE(loadWorkingShed(store));
  store.set(kWorkingShedKey, "{not json");
  EXPECT_FALSE(loadWorkingShed(store));
  store.set(kWorkingShedKey, "[1,2]");
  EXPECT_FALSE(loadWorkingShed(store));
}

TEST(WorkingSnapshot, ARefusedWriteIsReported) {
  MemoryStore store;
  store.refuseWrites(true);
  EXPECT_FALSE(writeWorkingShed(store, DEFAULTS(), 1));
  EXPECT_FALSE(store.get(kWorkingShedKey));
}

TEST(CommitShedName, SetsTrimmedNamesAndClearsDefaultOrBlankOnes) {
  ShedConfig r = DEFAULTS();
  EXPECT_EQ(commitShedName(r, "  Potting shed "), "Potting shed");
  EXPECT_EQ(r["NAME"], "Potting shed");
  EXPECT_EQ(makeWorkingSnapshot(r, 0).name, "Potting shed");

  EXPECT_EQ(commitShedName(r, "10x16 Shed"), "10x16 Shed");
  EXPECT_FALSE(r.contains("NAME"));
  commitShedName(r, "Mine");
  commitShedName(r, "   ");
  EXPECT_FALSE(r.contains("NAME"));

  r["WIDTH"] = 12;
  EXPECT_EQ(makeWorkingSnapshot(r, 0).name, "12x16 Shed");
}

}  // namespace
}  // namespace tindrel::model
