#include "ui/designs/designs_dropdown.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include "fake_designs_manager.h"
#include "model/catalog.h"
#include "model/working_snapshot.h"
#include "ui/design/design_document.h"
#include "widget_test.h"

namespace tindrel::ui {
namespace {

using tindrel::testing::FakeDesignsManager;

class DesignsDropdownTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    dropdown_ = show(new DesignsDropdown(document_, store_));
    QObject::connect(dropdown_, &DesignsDropdown::nameCommitted, [this](const QString& text) {
      document_.apply(model::nameEdit(text.toStdString()));
    });
  }

  // The visible rows, each as its texts joined with "|".
  std::vector<QString> rows() const {
    std::vector<QString> out;
    for (QWidget* row : dropdown_->findChildren<QWidget*>("snb-row")) {
      if (row->isHidden()) continue;
      QString text;
      if (auto* field = row->findChild<QLineEdit*>()) text += field->text() + "|";
      for (auto* label : row->findChildren<QLabel*>()) text += label->text() + "|";
      for (auto* button : row->findChildren<QAbstractButton*>()) text += button->text() + "|";
      out.push_back(text);
    }
    return out;
  }
  QWidget* row(int index) const {
    int i = 0;
    for (QWidget* r : dropdown_->findChildren<QWidget*>("snb-row")) {
      if (!r->isHidden() && i++ == index) return r;
    }
    return nullptr;
  }
  QAbstractButton* buttonIn(QWidget* parent, const QString& tooltip) const {
    for (auto* b : parent->findChildren<QAbstractButton*>()) {
      if (b->toolTip() == tooltip) return b;
    }
    return nullptr;
  }

  DesignDocument document_;
  model::MemoryStore store_;
  DesignsDropdown* dropdown_ = nullptr;
};

TEST_F(DesignsDropdownTest, WithoutAManagerOneCurrentRowThatRenamesTheDesign) {
  QSignalSpy opened(dropdown_, &DesignsDropdown::openChanged);
  EXPECT_FALSE(dropdown_->isVisible());
  dropdown_->setOpen(true);
  EXPECT_TRUE(dropdown_->isVisible());
  ASSERT_EQ(opened.count(), 1);
  EXPECT_EQ(dropdown_->objectName(), "shed-dropdown");
  auto* newShed = dropdown_->findChild<QAbstractButton*>("snb-new");
  ASSERT_NE(newShed, nullptr);
  EXPECT_EQ(newShed->text(), "New shed");
  EXPECT_FALSE(dropdown_->findChild<QLabel*>("snb-empty")->isVisible());
  EXPECT_EQ(rows(), std::vector<QString>{"10x16 Shed|10×16|current|"});
  EXPECT_EQ(row(0)->toolTip(), "Click name to rename");

  // A click in the rename field selects its text; Enter commits and the row follows.
  auto* field = row(0)->findChild<QLineEdit*>("snb-rename");
  QTest::mouseClick(field, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return field->selectedText() == "10x16 Shed"; }, 2000));
  QTest::keyClicks(field, "  Potting shed ");
  QTest::keyClick(field, Qt::Key_Return);
  settle();
  EXPECT_EQ(document_.record()["NAME"], "Potting shed");
  EXPECT_EQ(rows(), std::vector<QString>{"Potting shed|10×16|current|"});

  QSignalSpy newShedAsked(dropdown_, &DesignsDropdown::newShedRequested);
  QTest::mouseClick(newShed, Qt::LeftButton);
  EXPECT_EQ(newShedAsked.count(), 1);
}

TEST_F(DesignsDropdownTest, SavedDesignsCallTheInstalledManager) {
  store_.set(model::kSavedDesignsKey, R"([
    {"id": "a", "name": "Potting shed", "config": {"WIDTH": 8, "DEPTH": 10}},
    "broken", {"name": "no id"},
    {"id": "b", "config": {"WIDTH": 12, "DEPTH": 20}}])");
  model::ShedConfig working = model::DEFAULTS();
  working["WIDTH"] = 14;
  model::writeWorkingShed(store_, working, 1);
  FakeDesignsManager manager;
  manager.active = "b";
  dropdown_->setDesignsManager(&manager);
  dropdown_->setOpen(true);
  EXPECT_EQ(rows(), (std::vector<QString>{"14x16 Shed|14×16|", "Potting shed|8×10|✎|×|",
                                          "12x20 Shed|12×20|current|×|"}));

  // Rename and delete prompts do not reach the row; the rows follow the manager's list.
  QSignalSpy switched(dropdown_, &DesignsDropdown::designSwitched);
  QTest::mouseClick(buttonIn(row(1), "Rename"), Qt::LeftButton);
  QTest::mouseClick(buttonIn(row(1), "Delete"), Qt::LeftButton);
  QTest::mouseClick(buttonIn(row(2), "Delete"), Qt::LeftButton);
  EXPECT_EQ(manager.calls, (std::vector<std::string>{"promptRenameDesign a", "promptDeleteDesign a",
                                                     "promptDeleteDesign b"}));
  EXPECT_EQ(switched.count(), 0);
  store_.set(model::kSavedDesignsKey, R"([{"id": "b", "config": {"WIDTH": 12, "DEPTH": 20}}])");
  dropdown_->rebuild();  // as the session does when the manager says the list changed
  settle();
  ASSERT_EQ(rows().size(), 2u);

  // Renaming the active design renames it in the manager, then names the live record.
  manager.calls.clear();
  auto* field = row(1)->findChild<QLineEdit*>("snb-rename");
  field->setFocus(Qt::MouseFocusReason);
  field->selectAll();
  QTest::keyClicks(field, "Barn");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(manager.calls, std::vector<std::string>{"renameDesign b Barn"});
  EXPECT_EQ(document_.record()["NAME"], "Barn");

  // The working shed's row asks for it back and closes the list.
  settle();
  QSignalSpy restore(dropdown_, &DesignsDropdown::restoreWorkingShedRequested);
  QTest::mouseClick(static_cast<QAbstractButton*>(row(0)), Qt::LeftButton);
  EXPECT_EQ(restore.count(), 1);
  EXPECT_FALSE(dropdown_->isOpen());
  EXPECT_FALSE(dropdown_->isVisible());
}

TEST_F(DesignsDropdownTest, ASavedDesignsRowSwitchesAfterTheWorkingSnapshot) {
  store_.set(model::kSavedDesignsKey, R"([{"id": "a", "config": {"WIDTH": 8}}])");
  FakeDesignsManager manager;
  dropdown_->setDesignsManager(&manager);
  std::vector<std::string> order;
  QObject::connect(dropdown_, &DesignsDropdown::aboutToSwitchDesign, [&] {
    order.push_back("snapshot after " + std::to_string(manager.calls.size()) + " calls");
  });
  QObject::connect(dropdown_, &DesignsDropdown::designSwitched,
                   [&] { order.push_back("switched"); });
  dropdown_->setOpen(true);
  ASSERT_EQ(rows().size(), 2u);
  EXPECT_EQ(rows()[1], "8x? Shed|8×?|✎|×|");
  QTest::mouseClick(static_cast<QAbstractButton*>(row(1)), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(manager.calls, std::vector<std::string>{"switchDesign a"});
  EXPECT_EQ(order, (std::vector<std::string>{"snapshot after 0 calls", "switched"}));
  EXPECT_FALSE(dropdown_->isVisible());

  // Without a manager the row only closes the list.
  dropdown_->setDesignsManager(nullptr);
  dropdown_->setOpen(true);
  QTest::mouseClick(static_cast<QAbstractButton*>(row(1)), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(order.size(), 3u);
  EXPECT_FALSE(dropdown_->isVisible());
}

}  // namespace
}  // namespace tindrel::ui
