#include "ui/customize/design_summary_view.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>

#include "model/catalog.h"
#include "widget_test.h"

namespace tindrel::ui {
namespace {

class SpecsSummaryViewTest : public WidgetTest {
 protected:
  // Every boxed value's accessible name, in order.
  std::vector<QString> boxedNames() const {
    std::vector<QString> names;
    for (const char* key :
         {"WIDTH", "DEPTH", "WALL_HEIGHT", "ROOF_PITCH", "OVERHANG_EAVE", "OVERHANG_RAKE"}) {
      QWidget* box = view_->boxedValue(QString::fromLatin1(key));
      names.push_back(box != nullptr ? box->accessibleName() : QStringLiteral("missing"));
    }
    return names;
  }
  // Every text of the summary's labels, joined.
  QString shownText() const {
    QString text;
    for (const QLabel* label : view_->findChildren<QLabel*>()) {
      if (label->isVisibleTo(view_)) text += label->text() + "|";
    }
    return text;
  }

  model::ShedConfig record_ = model::DEFAULTS();
  SpecsSummaryView* view_ = nullptr;
};

TEST_F(SpecsSummaryViewTest, BoxedValuesAreFocusableButtonsThatReportTheirKeyAndAnchor) {
  view_ = show(new SpecsSummaryView);
  view_->show(record_, model::Units::Feet);
  EXPECT_EQ(view_->objectName(), "specs-summary");
  EXPECT_EQ(boxedNames(),
            (std::vector<QString>{"Width 10ft", "Depth 16ft", "Wall Height 7.5ft",
                                  "Roof Pitch 5/12", "Eave Overhang 1ft", "Rake Overhang 0.5ft"}));
  QSignalSpy clicked(view_, &SpecsSummaryView::boxedValueClicked);
  auto* width = qobject_cast<QAbstractButton*>(view_->boxedValue("WIDTH"));
  ASSERT_NE(width, nullptr);
  EXPECT_EQ(width->text(), "10ft");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(width)->role(), QAccessible::Button);
  EXPECT_TRUE(width->property(SpecsSummaryView::kBoxedValueProperty).toBool());

  QTest::mouseClick(width, Qt::LeftButton);
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked[0][0].toString(), "WIDTH");
  EXPECT_EQ(clicked[0][1].value<QWidget*>(), width);

  // From the keyboard too.
  QWidget* pitch = view_->boxedValue("ROOF_PITCH");
  pitch->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(pitch->hasFocus());
  QTest::keyClick(pitch, Qt::Key_Space);
  ASSERT_EQ(clicked.count(), 2);
  EXPECT_EQ(clicked[1][0].toString(), "ROOF_PITCH");
}

TEST_F(SpecsSummaryViewTest, RebuildsOnlyWhenTheSignatureChangesAndNotUnderAnOpenPopover) {
  view_ = show(new SpecsSummaryView);
  EXPECT_TRUE(view_->show(record_, model::Units::Feet));
  QWidget* before = view_->boxedValue("WIDTH");
  EXPECT_FALSE(view_->show(record_, model::Units::Feet));
  record_["DOORS"] = model::Json::array();  // not shown: nothing to rebuild
  EXPECT_FALSE(view_->show(record_, model::Units::Feet));
  EXPECT_EQ(view_->boxedValue("WIDTH"), before);

  view_->setValuePopoverOpen(true);
  record_["WIDTH"] = 12;
  EXPECT_FALSE(view_->show(record_, model::Units::Feet));
  EXPECT_EQ(view_->boxedValue("WIDTH")->accessibleName(), "Width 10ft");

  view_->setValuePopoverOpen(false);
  EXPECT_TRUE(view_->show(record_, model::Units::Feet));
  EXPECT_EQ(view_->boxedValue("WIDTH")->accessibleName(), "Width 12ft");
  settle();
  EXPECT_TRUE(shownText().contains("192 ft²"));
}

TEST_F(SpecsSummaryViewTest, MetresShowAreaAndStudSpacingInMetricAndColourRowsOpenPickers) {
  view_ = show(new SpecsSummaryView);
  view_->show(record_, model::Units::Metres);
  settle();
  const QString text = shownText();
  EXPECT_TRUE(text.contains("Area|14.9 m²|")) << text.toStdString();
  EXPECT_TRUE(text.contains("406 mm O.C.")) << text.toStdString();
  EXPECT_EQ(view_->findChild<QAbstractButton*>("specs-color-siding")->accessibleName(),
            "Siding Color: Accessible Beige (SW 7036)");
  EXPECT_EQ(view_->boxedValue("WIDTH")->accessibleName(), "Width 10ft");

  QSignalSpy colour(view_, &SpecsSummaryView::colorRowClicked);
  for (const char* kind : {"siding", "shingle", "trim"}) {
    auto* row = view_->findChild<QAbstractButton*>(QStringLiteral("specs-color-") + kind);
    ASSERT_NE(row, nullptr) << kind;
    // A press on the row's name, not only on its edge, opens the picker.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 10, row->height() / 2));
  }
  ASSERT_EQ(colour.count(), 3);
  EXPECT_EQ(colour[0][0].toString(), "siding");
  EXPECT_EQ(colour[2][0].toString(), "trim");
}

}  // namespace
}  // namespace tindrel::ui
