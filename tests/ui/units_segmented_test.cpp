#include "ui/customize/units_segmented.h"

#include <QAbstractButton>
#include <QSignalSpy>

#include "widget_test.h"

namespace tindrel::ui {
namespace {

class UnitsSegmentedTest : public WidgetTest {};

TEST_F(UnitsSegmentedTest, APressAsksForThatUnitAndSetUnitsMarksWithoutAsking) {
  auto* units = show(new UnitsSegmented);
  ASSERT_EQ(window_->findChild<UnitsSegmented*>("units-segmented"), units);
  QSignalSpy chosen(units, &UnitsSegmented::unitsChosen);
  const auto button = [&](const char* text) {
    for (auto* b : units->findChildren<QAbstractButton*>()) {
      if (b->text() == QString::fromLatin1(text)) return b;
    }
    return static_cast<QAbstractButton*>(nullptr);
  };
  ASSERT_NE(button("ft"), nullptr);
  ASSERT_NE(button("in"), nullptr);
  ASSERT_NE(button("m"), nullptr);
  EXPECT_TRUE(button("ft")->isChecked());

  QTest::mouseClick(button("m"), Qt::LeftButton);
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(chosen[0][0].value<model::Units>(), model::Units::Metres);
  EXPECT_TRUE(button("m")->isChecked());
  EXPECT_FALSE(button("ft")->isChecked());

  units->setUnits(model::Units::Inches);
  EXPECT_EQ(chosen.count(), 1);
  EXPECT_TRUE(button("in")->isChecked());
  EXPECT_FALSE(button("m")->isChecked());
  EXPECT_EQ(units->units(), model::Units::Inches);
}

}  // namespace
}  // namespace tindrel::ui
