#include "ui/selection_value_editor.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ui/accessible_roles.h"
#include "ui/design_controller.h"
#include "ui/workspace_event_filter.h"
#include "ui/workspace_theme.h"

namespace tindrel::ui {

namespace {
constexpr int kWidth = 240;
constexpr int kAnchorGap = 6;

QString numberText(double value) {
  return QString::number(value, 'g', 6);
}
}  // namespace

SelectionValueEditor::SelectionValueEditor(DesignController& controller,
                                           WorkspaceEventFilter& events, QWidget* parent)
    : QFrame(parent), controller_(controller) {
  setObjectName(QStringLiteral("selection-value-editor"));
  setProperty("floating", true);
  setAttribute(Qt::WA_StyledBackground);
  setAccessibleRole(this, QAccessible::Dialog);
  setFixedWidth(kWidth);
  // Solid: the panel's values under it must not show through.
  setStyleSheet(
      QStringLiteral("#selection-value-editor { background: %1; border: 1px solid %2;"
                     "  border-radius: 8px; }"
                     "QDoubleSpinBox { background: transparent; color: %3; border: 1px solid %2;"
                     "  border-radius: 4px; padding: 2px 4px; }")
          .arg(theme::css(theme::kSolidPanelBackground), theme::css(theme::kBorder),
               theme::css(theme::kText)));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 10, 12, 10);
  layout->setSpacing(6);
  auto* top = new QHBoxLayout;
  label_ = new QLabel(this);
  label_->setFont(theme::monoFont(11, true));
  value_ = new QLabel(this);
  value_->setFont(theme::monoFont(13, true));
  value_->setStyleSheet(QStringLiteral("color: %1;").arg(theme::css(theme::kAccent)));
  top->addWidget(label_, 1);
  top->addWidget(value_);
  layout->addLayout(top);
  auto* bottom = new QHBoxLayout;
  slider_ = new QSlider(Qt::Horizontal, this);
  number_ = new QDoubleSpinBox(this);
  number_->setKeyboardTracking(false);
  number_->setButtonSymbols(QAbstractSpinBox::NoButtons);
  number_->setFixedWidth(64);
  bottom->addWidget(slider_, 1);
  bottom->addWidget(number_);
  layout->addLayout(bottom);
  hide();

  connect(slider_, &QSlider::valueChanged, this, [this](int steps) {
    if (!syncing_) apply(valueAt(steps));
  });
  connect(slider_, &QSlider::sliderReleased, this, &SelectionValueEditor::commit);
  connect(number_, &QDoubleSpinBox::valueChanged, this, [this](double value) {
    if (syncing_) return;
    apply(valueAt(stepsFor(value)));
    commit();
  });
  // Its drags are one undo step: releases on it leave the batch open until it closes.
  WorkspaceEventFilter::keepBatchOpenOnRelease(this);
  events.watchOutsidePresses(this, [this] { dismiss(); });
}

void SelectionValueEditor::open(const selection::AdHocPickerSpec& described, QWidget* anchor) {
  if (isVisible() && spec_ && spec_->id == described.id) {
    dismiss();
    return;
  }
  if (isVisible()) dismiss();
  spec_ = described;
  setAccessibleName(QString::fromStdString(described.label));
  label_->setText(QString::fromStdString(described.label).toUpper());
  slider_->setAccessibleName(QString::fromStdString(described.label));
  number_->setAccessibleName(QString::fromStdString(described.label) + QStringLiteral(" value"));
  syncing_ = true;
  slider_->setRange(0, stepsFor(described.max));
  slider_->setValue(stepsFor(described.value));
  const double step = described.step > 0 ? described.step : 1;
  number_->setDecimals(step < 1 ? 2 : 0);
  number_->setRange(described.min, described.max);
  number_->setSingleStep(step);
  number_->setValue(described.value);
  syncing_ = false;
  showValue(described.value);

  adjustSize();
  QWidget* area = parentWidget();
  QPoint at = anchor->mapTo(area, QPoint(0, anchor->height() + kAnchorGap));
  at.setX(std::clamp(at.x(), 0, std::max(0, area->width() - width())));
  at.setY(std::clamp(at.y(), 0, std::max(0, area->height() - height())));
  move(at);
  show();
  raise();
}

void SelectionValueEditor::dismiss() {
  if (!isVisible()) return;
  hide();
  spec_.reset();
  controller_.endEdit();
}

int SelectionValueEditor::stepsFor(double value) const {
  if (!spec_) return 0;
  const double step = spec_->step > 0 ? spec_->step : 1;
  return static_cast<int>(
      std::lround((std::clamp(value, spec_->min, spec_->max) - spec_->min) / step));
}

double SelectionValueEditor::valueAt(int steps) const {
  if (!spec_) return 0;
  const double step = spec_->step > 0 ? spec_->step : 1;
  return std::min(spec_->max, spec_->min + steps * step);
}

void SelectionValueEditor::apply(double value) {
  if (!spec_) return;
  showValue(value);
  syncing_ = true;
  slider_->setValue(stepsFor(value));
  number_->setValue(value);
  syncing_ = false;
  if (spec_->shedParamKey) {
    controller_.setParam(*spec_->shedParamKey, value);
  } else {
    controller_.followOutcome(selection::applyPickerValue(controller_.currentConfig(), *spec_,
                                                          value, controller_.recordUndo()));
  }
}

void SelectionValueEditor::commit() {
  if (!spec_) return;
  if (spec_->reselectOnCommit) {
    const selection::OpeningRef ref = *spec_->reselectOnCommit;
    QTimer::singleShot(selection::kReselectAfterPickerMs, &controller_,
                       [controller = &controller_, ref] { controller->reselectOpening(ref); });
  } else {
    emit shedValueCommitted();
  }
}

void SelectionValueEditor::showValue(double value) {
  if (!spec_) return;
  value_->setText(numberText(value) + QString::fromStdString(spec_->unit));
}

}  // namespace tindrel::ui
