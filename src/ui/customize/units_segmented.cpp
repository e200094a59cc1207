#include "ui/customize/units_segmented.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

#include "ui/workspace/theme.h"

namespace tindrel::ui {

namespace {
struct UnitButton {
  model::Units units;
  const char* text;
  const char* name;
};
constexpr UnitButton kButtons[] = {{model::Units::Feet, "ft", "Feet"},
                                   {model::Units::Inches, "in", "Inches"},
                                   {model::Units::Metres, "m", "Metres"}};
}  // namespace

UnitsSegmented::UnitsSegmented(QWidget* parent) : QWidget(parent), group_(new QButtonGroup(this)) {
  setObjectName(QStringLiteral("units-segmented"));
  setAccessibleName(QStringLiteral("Units"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  group_->setExclusive(true);
  for (const UnitButton& b : kButtons) {
    auto* button = new QPushButton(QString::fromLatin1(b.text), this);
    button->setObjectName(QStringLiteral("units-") + QString::fromLatin1(b.text));
    button->setCheckable(true);
    button->setAccessibleName(QString::fromLatin1(b.name));
    button->setToolTip(QString::fromLatin1(b.name));
    button->setFont(theme::monoFont(12));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: transparent; border: 1px solid %2;"
                       " padding: 3px 12px; }"
                       "QPushButton:checked { color: %3; background: %4; border-color: %4; }"
                       "QPushButton:focus { border: 2px solid %5; }")
            .arg(theme::css(theme::kDimText), theme::css(theme::kBorder),
                 theme::css(theme::kTextOnAccent), theme::css(theme::kAccent),
                 theme::css(theme::kFocusOutline)));
    group_->addButton(button, static_cast<int>(b.units));
    layout->addWidget(button);
  }
  layout->addStretch(1);
  group_->button(static_cast<int>(model::Units::Feet))->setChecked(true);
  connect(group_, &QButtonGroup::idClicked, this,
          [this](int id) { emit unitsChosen(static_cast<model::Units>(id)); });
}

void UnitsSegmented::setUnits(model::Units units) {
  group_->button(static_cast<int>(units))->setChecked(true);
}

model::Units UnitsSegmented::units() const {
  return static_cast<model::Units>(group_->checkedId());
}

}  // namespace tindrel::ui
