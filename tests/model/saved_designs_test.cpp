#include "model/saved_designs.h"

#include <gtest/gtest.h>

#include "model/catalog.h"

namespace tindrel::model {
namespace {

TEST(SavedDesigns, BrokenEntriesAreSkippedAndTheGoodOnesKept) {
  MemoryStore store;
  EXPECT_TRUE(readSavedDesigns(store).empty());
  store.set(kSavedDesignsKey, "[{\"id\":\"a\"");
  EXPECT_TRUE(readSavedDesigns(store).empty());
  store.set(kSavedDesignsKey, "{\"id\":\"a\"}");
  EXPECT_TRUE(readSavedDesigns(store).empty());

  store.set(kSavedDesignsKey, R"([
    {"id": "a", "name": "Potting shed", "config": {"WIDTH": 8, "DEPTH": 10}},
    42, null, {"name": "no id"}, {"id": 7}, {"id": "b", "name": 3, "config": "oops"},
    {"id": "c", "config": {"WIDTH": 12.5}}
  ])");
  const auto designs = readSavedDesigns(store);
  ASSERT_EQ(designs.size(), 3u);
  EXPECT_EQ(designs[0].id, "a");
  EXPECT_EQ(storedDesignName(designs[0].name, designs[0].config), "Potting shed");
  EXPECT_EQ(storedDimensions(designs[0].config), "8×10");
  EXPECT_EQ(designs[1].id, "b");
  EXPECT_EQ(storedDesignName(designs[1].name, designs[1].config), "?x? Shed");
  EXPECT_EQ(storedDimensions(designs[2].config), "12.5×?");
}

std::vector<std::string> describe(const std::vector<DesignRow>& rows) {
  std::vector<std::string> out;
  for (const DesignRow& row : rows) {
    out.push_back(row.name + " " + row.dimensions + (row.active ? " current" : "") + " | " +
                  row.tooltip);
  }
  return out;
}

TEST(SavedDesigns, DropdownRowsWithoutAndWithAnActiveDesign) {
  const std::vector<SavedDesign> saved = {
      {"a", "Potting shed", Json::parse(R"({"WIDTH":8})")},
      {"b", std::nullopt, Json::parse(R"({"WIDTH":8,"DEPTH":12})")}};
  WorkingShedSnapshot working = makeWorkingSnapshot(DEFAULTS(), 0);

  EXPECT_EQ(describe(designsDropdownRows(DEFAULTS(), {}, std::nullopt, std::nullopt)),
            (std::vector<std::string>{"10x16 Shed 10×16 current | Click name to rename"}));

  const auto rows = designsDropdownRows(DEFAULTS(), saved, working, std::string("b"));
  EXPECT_EQ(describe(rows), (std::vector<std::string>{
                                "10x16 Shed 10×16 | Switch to your working shed",
                                "Potting shed 8×? | ",
                                "8x12 Shed 8×12 current | Click name to rename",
                            }));
  EXPECT_EQ(rows[0].kind, DesignRow::Kind::WorkingShed);
  EXPECT_EQ(rows[1].kind, DesignRow::Kind::Saved);
  EXPECT_EQ(rows[2].kind, DesignRow::Kind::ActiveSaved);
  EXPECT_EQ(rows[2].id, "b");

  // A snapshot without a record gives no working-shed row.
  working.config = Json();
  EXPECT_EQ(designsDropdownRows(DEFAULTS(), saved, working, std::string("a")).size(), 2u);
}

}  // namespace
}  // namespace tindrel::model
