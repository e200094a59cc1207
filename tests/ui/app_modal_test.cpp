// The modal question and the help popover, answered and dismissed with real presses.
#include "ui/workspace/app_modal.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <optional>

#include "designer_window_test.h"
#include "ui/workspace/floating_actions.h"
#include "ui/workspace/help_popover.h"
#include "ui/workspace/icon_button.h"

namespace tindrel::ui {
namespace {

class AppModalTest : public DesignerWindowTest {
 protected:
  AppModal& modal() { return *element<AppModal>("app-modal-overlay"); }
  std::function<void(bool)> record(std::optional<bool>& into, int& calls) {
    return [&into, &calls](bool yes) {
      into = yes;
      ++calls;
    };
  }
};

TEST_F(AppModalTest, WithoutLabelsItAsksCancelOrOkAndThePressOnTheVeilAnswersNo) {
  open();
  std::optional<bool> answer;
  int calls = 0;
  modal().ask("Openings No Longer Fit", "<p>Some openings no longer fit.</p>", "", "",
              record(answer, calls));
  ASSERT_TRUE(modal().isVisible());
  EXPECT_FALSE(answer) << "the answer comes later, not from the call";
  EXPECT_EQ(modal().geometry(), window_->rect()) << "the veil covers the whole window";
  EXPECT_EQ(modal().secondaryButton()->text(), QStringLiteral("Cancel"));
  EXPECT_EQ(modal().primaryButton()->text(), QStringLiteral("OK"));
  // Right-aligned, secondary first, 10 apart; the dialog 420 wide and centred.
  const QRect secondary = modal().secondaryButton()->geometry();
  const QRect primary = modal().primaryButton()->geometry();
  EXPECT_EQ(primary.left() - secondary.right() - 1, 10);
  EXPECT_EQ(modal().dialog()->width(), 420);
  EXPECT_EQ(modal().dialog()->geometry().center().x(), window_->width() / 2 - 1);

  QTest::mouseClick(modal().dialog(), Qt::LeftButton, {}, QPoint(30, 30));
  EXPECT_TRUE(modal().isVisible()) << "a press inside the dialog does nothing";
  QTest::keyClick(modal().primaryButton(), Qt::Key_Escape);
  EXPECT_TRUE(modal().isVisible()) << "no key answers";

  QTest::mouseClick(&modal(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_FALSE(modal().isVisible());
  EXPECT_EQ(answer, false);
  EXPECT_EQ(calls, 1);
}

TEST_F(AppModalTest, ASecondQuestionReplacesTheFirstAndOnlyItIsAnswered) {
  open();
  std::optional<bool> first, second;
  int firstCalls = 0, secondCalls = 0;
  modal().ask("First", "<p>one</p>", "Yes", "No", record(first, firstCalls));
  modal().ask("Openings No Longer Fit",
              "<p>These no longer fit:</p><ul><li>Door 1</li><li>Window 2</li></ul>",
              "Delete Openings", "Undo Change", record(second, secondCalls));
  EXPECT_EQ(modal().findChild<QLabel*>("app-modal-title")->text(),
            QStringLiteral("OPENINGS NO LONGER FIT"));
  EXPECT_EQ(modal().secondaryButton()->text(), QStringLiteral("Undo Change"));
  EXPECT_EQ(modal().primaryButton()->text(), QStringLiteral("Delete Openings"));
  EXPECT_EQ(modal().findChildren<QFrame*>("app-modal-item").size(), 2) << "one box per item";

  QTest::mouseClick(modal().primaryButton(), Qt::LeftButton);
  EXPECT_EQ(second, true);
  EXPECT_EQ(secondCalls, 1);
  EXPECT_EQ(firstCalls, 0) << "the replaced question is never answered";
  QTest::mouseClick(&modal(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(secondCalls, 1) << "the veil's hook went with the answer";
}

TEST_F(AppModalTest, HelpOpensFromItsButtonAndAPressOnItHidesIt) {
  open();
  EXPECT_EQ(element<HelpPopover>("help-popover"), nullptr) << "made on first use";
  IconButton* help = element<FloatingActions>("floating-actions")->help();
  QTest::mouseClick(help, Qt::LeftButton);
  HelpPopover* popover = element<HelpPopover>("help-popover");
  ASSERT_NE(popover, nullptr);
  EXPECT_TRUE(popover->isVisible());
  QStringList texts;
  for (const QLabel* label : popover->findChildren<QLabel*>()) texts << label->text();
  EXPECT_EQ(texts,
            (QStringList{"CONTROLS", "SCROLL", "Zoom in / out", "DRAG", "Rotate the view",
                         "RIGHT DRAG", "Pan the view", "CLICK", "Select an object", "CTRL+Z",
                         "Undo", "CTRL+SHIFT+Z", "Redo", "DELETE",
                         "Delete the selected door or window", "ESC", "Clear the selection"}));

  QTest::mouseClick(help, Qt::LeftButton);
  EXPECT_FALSE(popover->isVisible());
  QTest::mouseClick(help, Qt::LeftButton);
  QTest::mouseClick(popover->findChildren<QLabel*>().at(3), Qt::LeftButton);
  EXPECT_FALSE(popover->isVisible()) << "a press on the popover hides it";
}

}  // namespace
}  // namespace tindrel::ui
