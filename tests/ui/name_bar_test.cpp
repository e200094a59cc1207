#include "ui/designs/name_bar.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QToolButton>

#include "model/catalog.h"
#include "model/working_snapshot.h"
#include "ui/design/design_document.h"
#include "widget_test.h"

namespace tindrel::ui {
namespace {

// Counts the key presses that reach it: stands for the workspace behind the name bar.
class KeyCounter : public QWidget {
 public:
  int keys = 0;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    ++keys;
    event->accept();
  }
};

class NameBarTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    bar_ = show(new NameBar(document_));
    // Naming as the designer does it.
    QObject::connect(bar_, &NameBar::nameCommitted, [this](const QString& text) {
      document_.apply(model::nameEdit(text.toStdString()));
    });
  }

  void typeName(const QString& text, Qt::Key finish) {
    QTest::mouseClick(bar_->label(), Qt::LeftButton);
    EXPECT_TRUE(bar_->editing());
    EXPECT_TRUE(bar_->field()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar_->field()->hasFocus(); }, 2000));
    EXPECT_EQ(bar_->field()->selectedText(), bar_->field()->text());
    QTest::keyClicks(bar_->field(), text);
    QTest::keyClick(bar_->field(), finish);
  }

  DesignDocument document_;
  NameBar* bar_ = nullptr;
};

TEST_F(NameBarTest, LabelFollowsTheRecord) {
  EXPECT_EQ(bar_->objectName(), "shed-name-bar");
  EXPECT_EQ(bar_->label()->objectName(), "shed-name-label");
  EXPECT_EQ(bar_->label()->text(), "10x16 Shed");
  EXPECT_FALSE(bar_->field()->isVisible());
  EXPECT_EQ(bar_->field()->placeholderText(), "10x16 Shed");
  document_.apply(model::Edit::set("WIDTH", 12));
  EXPECT_EQ(bar_->label()->text(), "12x16 Shed");
}

TEST_F(NameBarTest, EnterCommitsTheTrimmedNameAndTheDefaultNameClearsIt) {
  typeName("  Tool shed  ", Qt::Key_Return);
  EXPECT_FALSE(bar_->editing());
  EXPECT_FALSE(bar_->field()->isVisible());
  EXPECT_EQ(document_.record()["NAME"], "Tool shed");
  EXPECT_EQ(bar_->label()->text(), "Tool shed");

  typeName("10x16 Shed", Qt::Key_Enter);
  EXPECT_FALSE(document_.record().contains("NAME"));
  EXPECT_EQ(bar_->label()->text(), "10x16 Shed");
}

TEST_F(NameBarTest, EscapeKeepsTheNameAsItWas) {
  typeName("Scratch", Qt::Key_Escape);
  EXPECT_FALSE(document_.record().contains("NAME"));  // unnamed stays unnamed
  EXPECT_FALSE(bar_->field()->isVisible());

  document_.apply(model::nameEdit("Potting shed"));
  typeName("Other", Qt::Key_Escape);
  EXPECT_EQ(document_.record()["NAME"], "Potting shed");
}

TEST_F(NameBarTest, LeavingTheFieldCommitsIt) {
  auto* elsewhere = new QPushButton(QStringLiteral("elsewhere"));
  window_->layout()->addWidget(elsewhere);
  elsewhere->show();
  QTest::mouseClick(bar_->label(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return bar_->field()->hasFocus(); }, 2000));
  QTest::keyClicks(bar_->field(), "Left by focus");
  elsewhere->setFocus(Qt::MouseFocusReason);
  EXPECT_FALSE(bar_->editing());
  EXPECT_EQ(document_.record()["NAME"], "Left by focus");
}

TEST_F(NameBarTest, KeysInTheFieldReachNoWorkspaceShortcut) {
  // The bar inside a workspace that has an undo shortcut and its own key handling.
  auto* workspace = new KeyCounter;
  auto* layout = new QVBoxLayout(workspace);
  window_->layout()->removeWidget(bar_);
  layout->addWidget(bar_);
  window_->layout()->addWidget(workspace);
  workspace->show();
  bar_->show();
  int undos = 0;
  auto* undo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), window_.get());
  auto* redo = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), window_.get());
  QObject::connect(undo, &QShortcut::activated, [&] { ++undos; });
  QObject::connect(redo, &QShortcut::activated, [&] { ++undos; });

  QTest::mouseClick(bar_->label(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return bar_->field()->hasFocus(); }, 2000));
  QTest::keyClicks(bar_->field(), "Shed");
  QTest::keyClick(bar_->field(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(bar_->field(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(bar_->field(), Qt::Key_F5);
  EXPECT_EQ(undos, 0);
  EXPECT_EQ(workspace->keys, 0);
  EXPECT_TRUE(bar_->editing());

  // Outside the field the shortcut works, so the test would see one that leaked.
  QTest::keyClick(bar_->field(), Qt::Key_Return);
  workspace->setFocus();
  QTest::keyClick(workspace, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(undos, 1);
}

TEST_F(NameBarTest, ChevronAsksForTheListAndShowsItsState) {
  QSignalSpy asked(bar_, &NameBar::dropdownButtonClicked);
  QToolButton* chevron = bar_->chevron();
  EXPECT_EQ(chevron->toolTip(), "My designs");
  QTest::mouseClick(chevron, Qt::LeftButton);
  EXPECT_EQ(asked.count(), 1);
  EXPECT_FALSE(chevron->isChecked());  // marked by the list's owner, not by the press
  bar_->setDropdownOpen(true);
  EXPECT_TRUE(chevron->isChecked());

  // The caller's collapse button goes at the right end.
  auto* collapse = new QToolButton;
  bar_->trailingSlot()->addWidget(collapse);
  settle();
  EXPECT_GT(collapse->x(), chevron->x());
}

}  // namespace
}  // namespace tindrel::ui
