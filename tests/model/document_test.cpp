#include "model/document.h"

#include <gtest/gtest.h>

#include "model/catalog.h"

namespace tindrel::model {
namespace {

double width(const Document& document) {
  return document.record()["WIDTH"].get<double>();
}

TEST(Document, AnEditThatChangesNothingTakesNoStepAndMovesNoRevision) {
  Document document;
  EXPECT_FALSE(document.apply(Edit::set("WIDTH", 10)));  // already 10
  EXPECT_FALSE(document.apply(Edit::put(DEFAULTS(), ChangeKind::replaced, UndoJoin::newStep)));
  EXPECT_FALSE(document.apply(Edit::apply([](ShedConfig&, const TakeUndoStep& take) {
    take(UndoJoin::newStep);  // a step asked for, then nothing done: it goes again
    return false;
  })));
  EXPECT_EQ(document.revision(), 0u);
  EXPECT_FALSE(document.history().canUndo());
  EXPECT_FALSE(document.dirty());
}

TEST(Document, EachEditJoinsTheHistoryAsItSays) {
  struct Case {
    const char* name;
    std::vector<UndoJoin> joins;
    bool dragEndsBetween;
    std::size_t steps;
  };
  const Case cases[] = {
      {"two single edits", {UndoJoin::newStep, UndoJoin::newStep}, false, 2},
      {"one drag", {UndoJoin::sameDrag, UndoJoin::sameDrag, UndoJoin::sameDrag}, false, 1},
      {"two drags", {UndoJoin::sameDrag, UndoJoin::sameDrag}, true, 2},
      {"loads", {UndoJoin::none, UndoJoin::none}, false, 0},
  };
  for (const Case& c : cases) {
    Document document;
    double value = 10;
    for (const UndoJoin join : c.joins) {
      ASSERT_TRUE(document.apply(Edit::set("WIDTH", ++value, join))) << c.name;
      if (c.dragEndsBetween) document.endDrag();
    }
    EXPECT_EQ(document.history().undoDepth(), c.steps) << c.name;
    EXPECT_EQ(document.revision(), c.joins.size()) << c.name;
  }
}

TEST(Document, AChangeSaysWhatItWasAndWhetherTheModelMustFollow) {
  Document document;
  const auto resize = document.apply(Edit::set("WIDTH", 12));
  ASSERT_TRUE(resize);
  EXPECT_EQ(resize->revision, 1u);
  EXPECT_EQ(resize->kind, ChangeKind::edit);
  EXPECT_EQ(resize->keys, std::vector<std::string>{"WIDTH"});
  EXPECT_TRUE(resize->reachesModel());
  EXPECT_TRUE(document.dirty());

  Edit naming = Edit::set("NAME", "Potting shed", UndoJoin::none);
  naming.marksDirty = false;
  document.markSaved();
  const auto named = document.apply(naming);
  ASSERT_TRUE(named);
  EXPECT_FALSE(named->reachesModel());
  EXPECT_FALSE(document.dirty());

  const auto replaced = document.apply(Edit::put(DEFAULTS(), ChangeKind::replaced));
  ASSERT_TRUE(replaced);
  EXPECT_TRUE(replaced->keys.empty());
  EXPECT_TRUE(replaced->reachesModel());
  EXPECT_EQ(document.record(), DEFAULTS());  // the name went with the rest
}

TEST(Document, UndoAndRedoRestoreWholeRecords) {
  Document document;
  document.apply(Edit::set("WIDTH", 12));
  document.apply(Edit::apply([](ShedConfig& record, const TakeUndoStep& take) {
    take(UndoJoin::newStep);
    record["DOORS"] = Json::array();
    return true;
  }));
  const auto undone = document.undo();
  ASSERT_TRUE(undone);
  EXPECT_EQ(undone->kind, ChangeKind::restored);
  EXPECT_EQ(document.record()["DOORS"], DEFAULTS()["DOORS"]);
  EXPECT_EQ(width(document), 12);
  ASSERT_TRUE(document.undo());
  EXPECT_EQ(width(document), 10);
  EXPECT_FALSE(document.undo());
  ASSERT_TRUE(document.redo());
  EXPECT_EQ(width(document), 12);
}

TEST(Document, TakingBackARefusedEditWithdrawsOnlyTheStepsTakenSinceTheBuild) {
  Document document;
  // A drag: its first move built, its second is refused.
  document.apply(Edit::set("WIDTH", 12, UndoJoin::sameDrag));
  const ShedConfig built = document.record();
  const auto stepsAtBuild = document.history().snapshotsTaken();
  document.apply(Edit::set("WIDTH", 900, UndoJoin::sameDrag));
  const Change back = document.takeBack(built, stepsAtBuild);
  EXPECT_EQ(back.kind, ChangeKind::refused);
  EXPECT_EQ(width(document), 12);
  EXPECT_EQ(document.history().undoDepth(), 1u);  // the drag's step stays

  // A single edit refused: its own step goes.
  document.endDrag();
  const auto before = document.history().snapshotsTaken();
  document.apply(Edit::set("WIDTH", 900));
  document.takeBack(built, before);
  EXPECT_EQ(document.history().undoDepth(), 1u);
  ASSERT_TRUE(document.undo());
  EXPECT_EQ(width(document), 10);
}

}  // namespace
}  // namespace tindrel::model
