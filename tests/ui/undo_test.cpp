// Undo and redo in the workspace: the buttons and their dimming, the keyboard shortcuts and
// the input controls they leave alone, batches ended by a pointer release, and the order in
// which a restored record is installed.
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSlider>

#include "designer_window_test.h"
#include "ui/customize/customize_panel.h"
#include "ui/workspace/floating_actions.h"
#include "ui/workspace/icon_button.h"
#include "ui/workspace/workspace_event_filter.h"

namespace tindrel::ui {
namespace {

class UndoTest : public DesignerWindowTest {
 protected:
  void edit(const char* key, const model::Json& value) {
    document().apply(model::Edit::set(key, value));
  }
  void clickUndo() { QTest::mouseClick(actions().undo(), Qt::LeftButton); }
  void clickRedo() { QTest::mouseClick(actions().redo(), Qt::LeftButton); }
  double width() { return record()["WIDTH"].get<double>(); }
};

TEST_F(UndoTest, AHundredAndOneEditsLeaveAHundredStepsAndTheButtonsSendTheirEvents) {
  open();
  for (int i = 1; i <= 101; ++i) edit("WIDTH", 10 + i);
  EXPECT_EQ(document().history().undoDepth(), 100u);

  for (int i = 0; i < 100; ++i) clickUndo();
  EXPECT_EQ(width(), 11) << "the first edit can no longer be undone";
  EXPECT_EQ(events_.count("undo"), 100);
  clickUndo();
  EXPECT_EQ(width(), 11);
  EXPECT_EQ(events_.count("undo"), 100) << "an empty history sends nothing";

  clickRedo();
  EXPECT_EQ(width(), 12);
  EXPECT_EQ(events_.count("redo"), 1);
  EXPECT_TRUE(events_.events.back().properties.empty());
}

TEST_F(UndoTest, TheButtonsShowWhetherAStepIsWaiting) {
  open();
  EXPECT_DOUBLE_EQ(actions().undo()->iconOpacity(), 0.4);
  EXPECT_DOUBLE_EQ(actions().redo()->iconOpacity(), 0.4);
  edit("WIDTH", 12);
  EXPECT_DOUBLE_EQ(actions().undo()->iconOpacity(), 1);
  EXPECT_DOUBLE_EQ(actions().redo()->iconOpacity(), 0.4);
  clickUndo();
  EXPECT_DOUBLE_EQ(actions().undo()->iconOpacity(), 0.4);
  EXPECT_DOUBLE_EQ(actions().redo()->iconOpacity(), 1);
  edit("DEPTH", 14);  // a new edit empties the redo list
  EXPECT_DOUBLE_EQ(actions().redo()->iconOpacity(), 0.4);
  EXPECT_FALSE(document().canRedo());
}

TEST_F(UndoTest, ShortcutsRestoreSilentlyAndLeaveInputControlsTheirKeys) {
  open();
  auto* name = new QLineEdit(QStringLiteral("Shed"));
  auto* slider = new QSlider(Qt::Horizontal);
  element<SpecsPanel>("specs-panel")->nameBarSlot()->addWidget(name);
  element<SpecsPanel>("specs-panel")->contentLayout()->insertWidget(0, slider);
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  edit("WIDTH", 12);

  name->setFocus();
  QTest::keyClicks(name, QStringLiteral(" one"));
  QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(name->text(), QStringLiteral("Shed")) << "the field undid its typing";
  EXPECT_EQ(width(), 12) << "the design history is left alone";

  slider->setFocus();
  QTest::keyClick(slider, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(width(), 12);

  actions().help()->setFocus();
  QTest::keyClick(actions().help(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(width(), 10);
  QTest::keyClick(actions().help(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(width(), 12);
  EXPECT_EQ(events_.count("undo") + events_.count("redo"), 0) << "shortcuts send no event";
  EXPECT_DOUBLE_EQ(actions().undo()->iconOpacity(), 1);
}

TEST_F(UndoTest, APointerReleaseEndsTheBatchUnlessItsWidgetKeepsItOpen) {
  open();
  // A drag through twenty values is one step.
  for (int i = 1; i <= 20; ++i) setParam("WIDTH", 10 + i);
  EXPECT_EQ(document().history().undoDepth(), 1u);

  // A popover whose releases belong to its own drags.
  auto* popover = new QWidget(window_.get());
  popover->setGeometry(500, 300, 100, 50);
  popover->show();
  WorkspaceEventFilter::keepBatchOpenOnRelease(popover);
  QTest::mouseClick(popover, Qt::LeftButton);
  setParam("WIDTH", 40);
  EXPECT_EQ(document().history().undoDepth(), 1u) << "still the same step";

  QTest::mouseClick(&view(), Qt::LeftButton, {}, QPoint(700, 500));
  EXPECT_FALSE(document().history().batchOpen());
  setParam("WIDTH", 41);
  EXPECT_EQ(document().history().undoDepth(), 2u);

  document().undo();
  EXPECT_EQ(width(), 40);
  document().undo();
  EXPECT_EQ(width(), 10) << "the whole first drag was one step";
}

TEST_F(UndoTest, ARestoreRebuildsClearsTheSelectionThenRefreshesTheButtons) {
  open();
  edit("WIDTH", 12);
  controller_->setSelection(*selection::reselectOpening({model::OpeningKind::door, {}, 0}, record(),
                                                        controller_->selectionGeometry()));
  ASSERT_TRUE(controller_->hasSelection());
  std::vector<std::string> order;
  QObject::connect(controller_.get(), &DesignController::rebuilt,
                   [&] { order.push_back("rebuilt"); });
  QObject::connect(controller_.get(), &DesignController::selectionChanged,
                   [&] { order.push_back("selection"); });
  QObject::connect(&document(), &DesignDocument::historyChanged,
                   [&] { order.push_back("buttons"); });
  const model::ShedConfig& live = record();

  clickUndo();
  EXPECT_EQ(&live, &record()) << "the live record stays the same object";
  EXPECT_EQ(width(), 10);
  EXPECT_FALSE(controller_->hasSelection());
  EXPECT_EQ(order, (std::vector<std::string>{"rebuilt", "selection", "buttons"}));
}

}  // namespace
}  // namespace tindrel::ui
