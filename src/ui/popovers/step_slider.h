#pragma once
// A horizontal slider over a value range with a fixed step. Its positions are whole steps
// from the minimum (see model/slider_scale.h), so every value it reports is one the range
// allows. A press anywhere on the track jumps there and starts a drag; the arrow keys move one
// step, Page Up and Page Down a tenth of the range, Home and End to the ends. The wheel is
// left to whatever lies behind, so scrolling past a slider never changes a value.
#include <QSlider>

#include "presenters/slider_scale.h"

namespace tindrel::ui {

class StepSlider : public QSlider {
  Q_OBJECT

 public:
  StepSlider(const presenters::SliderScale& scale, double value, QWidget* parent = nullptr);

  double stepValue() const;
  const presenters::SliderScale& scale() const { return scale_; }

 signals:
  // Every movement, by pointer or key.
  void moved(double value);
  // Once when a pointer drag ends, and after every key that moved the slider (a key press is
  // a whole gesture, as a release is for the pointer).
  void committed(double value);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  presenters::SliderScale scale_;
};

}  // namespace tindrel::ui
