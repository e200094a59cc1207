#include "ui/popovers/value_popover.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "model/number_format.h"
#include "presenters/popover_placement.h"
#include "ui/popovers/step_slider.h"
#include "ui/workspace/theme.h"

namespace tindrel::ui {

namespace {
QString withUnit(double value, const QString& unit) {
  return QString::fromStdString(model::shortestDecimal(value)) + unit;
}
}  // namespace

ValuePopover::ValuePopover(const ValuePopoverSpec& described, QWidget* parent)
    : PopoverFrame(QString::fromLatin1(kObjectName), described.label, true, parent),
      unit_(described.unit),
      input_([this](double value) {
        if (onInput) onInput(value);
      }) {
  setAccessibleDescription(tr("Adjust %1").arg(described.label));
  setFixedWidth(presenters::kValuePopoverWidth);

  value_ = new QLabel(this);
  value_->setObjectName("picker-value");
  value_->setFont(theme::monoFont(18, true));
  body()->addWidget(value_);

  slider_ = new StepSlider(described.scale, described.value, this);
  slider_->setObjectName("picker-slider");
  slider_->setAccessibleName(described.label);
  body()->addWidget(slider_);

  auto* bounds = new QHBoxLayout;
  min_ = new QLabel(withUnit(described.scale.min, unit_), this);
  max_ = new QLabel(withUnit(described.scale.max, unit_), this);
  max_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  for (QLabel* end : {min_, max_}) {
    end->setProperty("dim", true);
    end->setFont(theme::monoFont(11));
    bounds->addWidget(end);
  }
  min_->setObjectName("picker-min");
  max_->setObjectName("picker-max");
  min_->setAccessibleName(tr("Minimum %1").arg(min_->text()));
  max_->setAccessibleName(tr("Maximum %1").arg(max_->text()));
  body()->addLayout(bounds);

  showValue(described.value);
  connect(slider_, &StepSlider::moved, this, [this](double value) {
    showValue(value);
    input_.post(value);
  });
  connect(slider_, &StepSlider::committed, this, [this](double value) {
    input_.flush();
    if (onCommit) onCommit(value);
  });
  adjustSize();
}

QString ValuePopover::valueText() const {
  return value_->text();
}
QString ValuePopover::minText() const {
  return min_->text();
}
QString ValuePopover::maxText() const {
  return max_->text();
}

void ValuePopover::showValue(double value) {
  value_->setText(withUnit(value, unit_));
  value_->setAccessibleName(value_->text());
  slider_->setAccessibleDescription(value_->text());
}

}  // namespace tindrel::ui
