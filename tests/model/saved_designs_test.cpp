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

}  // namespace
}  // namespace tindrel::model
