#include "model/undo_history.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/catalog.h"

namespace tindrel::model {
namespace {

ShedConfig withWidth(double width) {
  ShedConfig r = DEFAULTS();
  r["WIDTH"] = width;
  return r;
}

TEST(UndoHistory, KeepsAtMostOneHundredSteps) {
  UndoHistory history;
  ShedConfig live = withWidth(0);
  for (int i = 1; i <= 101; ++i) {
    history.snapshot(live);
    live["WIDTH"] = i;
  }
  EXPECT_EQ(history.undoDepth(), 100u);
  std::optional<ShedConfig> last;
  while (auto r = history.undo(live)) {
    last = r;
    live = *r;
  }
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ((*last)["WIDTH"], 1);  // the first edit's "before" (width 0) is gone
}

TEST(UndoHistory, UndoAndRedoWalkTheHistory) {
  UndoHistory history;
  ShedConfig live = withWidth(10);
  history.snapshot(live);
  live["WIDTH"] = 12;

  auto undone = history.undo(live);
  ASSERT_TRUE(undone);
  EXPECT_EQ((*undone)["WIDTH"], 10);
  EXPECT_TRUE(history.canRedo());
  EXPECT_FALSE(history.canUndo());

  auto redone = history.redo(*undone);
  ASSERT_TRUE(redone);
  EXPECT_EQ((*redone)["WIDTH"], 12);
  EXPECT_TRUE(history.canUndo());
  EXPECT_FALSE(history.canRedo());
}

TEST(UndoHistory, ANewEditEmptiesTheRedoStack) {
  UndoHistory history;
  ShedConfig live = withWidth(10);
  history.snapshot(live);
  live = *history.undo(withWidth(12));
  ASSERT_TRUE(history.canRedo());
  history.snapshot(live);
  EXPECT_FALSE(history.canRedo());
}

TEST(UndoHistory, ABatchIsOneStepUntilItEnds) {
  UndoHistory history;
  ShedConfig live = withWidth(10);
  for (int w = 11; w <= 30; ++w) {
    history.beginBatch(live);
    live["WIDTH"] = w;
  }
  history.endBatch();
  EXPECT_EQ(history.undoDepth(), 1u);
  EXPECT_EQ((*history.undo(live))["WIDTH"], 10);

  history.beginBatch(live);
  history.snapshot(live);  // a snapshot inside a batch is taken and leaves the batch open
  EXPECT_TRUE(history.batchOpen());
  EXPECT_EQ(history.undoDepth(), 2u);
}

// A withdrawn snapshot leaves the history exactly as it was before it: the redo steps it
// emptied, or the oldest step it pushed out, come back.
TEST(UndoHistory, AWithdrawnSnapshotLeavesNoTrace) {
  UndoHistory history;
  ShedConfig live = withWidth(0);
  for (int i = 1; i <= 100; ++i) {
    history.snapshot(live);
    live["WIDTH"] = i;
  }
  history.beginBatch(live);  // the 101st step pushes width 0 out
  EXPECT_TRUE(history.withdrawLastSnapshot());
  EXPECT_FALSE(history.batchOpen()) << "the next edit takes a step of its own";
  EXPECT_FALSE(history.withdrawLastSnapshot()) << "only the latest snapshot";
  std::size_t steps = 0;
  while (auto r = history.undo(live)) {
    live = *r;
    ++steps;
  }
  EXPECT_EQ(steps, 100u);
  EXPECT_EQ(live["WIDTH"], 0) << "the step pushed out comes back";

  ShedConfig now = *history.redo(live);  // width 1, 99 redo steps ahead
  history.snapshot(now);
  EXPECT_TRUE(history.withdrawLastSnapshot());
  EXPECT_EQ(history.redoDepth(), 99u);
  EXPECT_EQ((*history.redo(now))["WIDTH"], 2) << "the redo steps come back";

  history.snapshot(now);
  history.undo(now);
  EXPECT_FALSE(history.withdrawLastSnapshot()) << "an undo settles the snapshot";
}

TEST(UndoHistory, EmptyStacksGiveNothingAndClearCloses) {
  UndoHistory history;
  EXPECT_FALSE(history.undo(DEFAULTS()));
  EXPECT_FALSE(history.redo(DEFAULTS()));
  history.beginBatch(DEFAULTS());
  history.clear();
  EXPECT_FALSE(history.batchOpen());
  EXPECT_FALSE(history.canUndo());
}

TEST(UndoHistory, StepsAreCopiesCarryingUnknownKeys) {
  UndoHistory history;
  ShedConfig live = DEFAULTS();
  live["DORMERS"] = Json::array({{{"kind", "shed"}}});
  live["NAME"] = "Mine";
  history.snapshot(live);
  live["DORMERS"].clear();
  live["NAME"] = "Changed";
  const auto restored = history.undo(live);
  EXPECT_EQ((*restored)["DORMERS"], Json::parse(R"([{"kind":"shed"}])"));
  EXPECT_EQ((*restored)["NAME"], "Mine");
}

TEST(UndoHistory, NonFiniteNumbersComeBackAsNull) {
  UndoHistory history;
  ShedConfig live = DEFAULTS();
  live["WIDTH"] = std::numeric_limits<double>::quiet_NaN();
  live["DEPTH"] = std::numeric_limits<double>::infinity();
  history.snapshot(live);
  const auto restored = history.undo(DEFAULTS());
  EXPECT_TRUE((*restored)["WIDTH"].is_null());
  EXPECT_TRUE((*restored)["DEPTH"].is_null());
}

}  // namespace
}  // namespace tindrel::model
