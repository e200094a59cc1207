#pragma once
// The small editor a value field of the selection panel opens: the value's label, its running
// value with the unit, a slider over the picker's range in the picker's steps and a number
// box. Every movement edits the design at once; all movements while it stays open form one
// undo step, which ends when it closes. Releasing the slider (or finishing the number) re-
// selects the edited opening, or redraws the panel after a shed-wide value. A press outside
// closes it; opening the same value again closes it too.
#include <QFrame>
#include <QPointer>
#include <optional>

#include "selection/value_picker.h"

class QLabel;
class QSlider;
class QDoubleSpinBox;

namespace tindrel::ui {

class DesignController;
class WorkspaceEventFilter;

class SelectionValueEditor : public QFrame {
  Q_OBJECT

 public:
  SelectionValueEditor(DesignController& controller, WorkspaceEventFilter& events, QWidget* parent);

  // Opens `described` beside `anchor`, or closes the editor when `described` is already open.
  void open(const selection::AdHocPickerSpec& described, QWidget* anchor);
  void dismiss();
  const std::optional<selection::AdHocPickerSpec>& described() const { return spec_; }
  QSlider& slider() { return *slider_; }

 signals:
  // A shed-wide value was released: the panel shows the new value.
  void shedValueCommitted();

 private:
  int stepsFor(double value) const;
  double valueAt(int steps) const;
  void apply(double value);
  void commit();
  void showValue(double value);

  DesignController& controller_;
  std::optional<selection::AdHocPickerSpec> spec_;
  QLabel* label_;
  QLabel* value_;
  QSlider* slider_;
  QDoubleSpinBox* number_;
  bool syncing_ = false;
};

}  // namespace tindrel::ui
