#include "ui/popovers/step_slider.h"

#include <QKeyEvent>
#include <QProxyStyle>
#include <QWheelEvent>

namespace tindrel::ui {

namespace {

// Left presses set the slider where they land (and grab the handle) instead of paging.
class JumpToPressStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_Slider_AbsoluteSetButtons) return Qt::LeftButton;
    if (hint == SH_Slider_PageSetButtons) return Qt::NoButton;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

StepSlider::StepSlider(const presenters::SliderScale& scale, double value, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), scale_(scale) {
  auto* style = new JumpToPressStyle;
  style->setParent(this);
  setStyle(style);
  setRange(0, presenters::lastSliderIndex(scale_));
  setSingleStep(1);
  setPageStep(presenters::sliderPageStep(scale_));
  setValue(presenters::sliderIndexOf(scale_, value));
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  connect(this, &QSlider::valueChanged, this, [this] { emit moved(stepValue()); });
  connect(this, &QSlider::sliderReleased, this, [this] { emit committed(stepValue()); });
}

double StepSlider::stepValue() const {
  return presenters::sliderValueAt(scale_, value());
}

void StepSlider::keyPressEvent(QKeyEvent* event) {
  const int before = value();
  QSlider::keyPressEvent(event);
  if (value() != before) emit committed(stepValue());
}

void StepSlider::wheelEvent(QWheelEvent* event) {
  event->ignore();
}

}  // namespace tindrel::ui
