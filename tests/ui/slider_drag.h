#pragma once
// A hand on a stepped slider: where its handle sits at a position, and a drag from one
// position to another through every position between, pressed and released.
#include <QApplication>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "ui/popovers/step_slider.h"

namespace tindrel::ui {

// The centre of the slider's handle when it sits at position `index`.
inline QPoint sliderPoint(const StepSlider* slider, int index) {
  QStyleOptionSlider option;
  option.initFrom(slider);
  option.orientation = Qt::Horizontal;
  option.minimum = slider->minimum();
  option.maximum = slider->maximum();
  option.sliderPosition = slider->sliderPosition();
  option.sliderValue = slider->value();
  const QRect groove =
      slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
  const QRect handle =
      slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
  const int span = groove.width() - handle.width();
  const int x = groove.x() + handle.width() / 2 +
                QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), index, span);
  return {x, slider->height() / 2};
}

// A pointer drag over the slider from one position to another through every position
// between, pressed and released as a hand would.
inline void dragSlider(StepSlider* slider, int from, int to) {
  QTest::mousePress(slider, Qt::LeftButton, {}, sliderPoint(slider, from));
  const int direction = to >= from ? 1 : -1;
  for (int i = from; i != to + direction; i += direction) {
    const QPointF at = sliderPoint(slider, i);
    QMouseEvent move(QEvent::MouseMove, at, slider->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(slider, &move);
  }
  QTest::mouseRelease(slider, Qt::LeftButton, {}, sliderPoint(slider, to));
}

}  // namespace tindrel::ui
