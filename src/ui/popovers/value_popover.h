#pragma once
// The value popover: a title with a close button, the value with its unit, a stepped slider
// and the range's two ends with the unit. The parameter popover and the ad-hoc popover are
// both this widget; they differ in who listens to it (see PickerSlot).
#include <QString>
#include <functional>

#include "presenters/slider_scale.h"
#include "ui/popovers/popover_frame.h"
#include "ui/view/latest_value_dispatcher.h"

class QLabel;

namespace tindrel::ui {

class StepSlider;

struct ValuePopoverSpec {
  QString label;
  QString unit;  // written right after every number, no space: "10ft", "5/12"
  presenters::SliderScale scale;
  double value = 0;
};

class ValuePopover : public PopoverFrame {
  Q_OBJECT

 public:
  static constexpr char kObjectName[] = "param-picker-popover";

  ValuePopover(const ValuePopoverSpec& described, QWidget* parent);

  StepSlider* slider() const { return slider_; }
  QString valueText() const;
  QString minText() const;
  QString maxText() const;

  // Slider movements, with the new value; the value text follows at once. A drag reports
  // values faster than a rebuild finishes, so the calls are coalesced: at most one is pending
  // and it carries the latest value. A release or key step delivers it before onCommit.
  std::function<void(double)> onInput;
  // Once per release of the slider (and after each key step).
  std::function<void(double)> onCommit;
  // Delivers a pending movement now (before an undo batch ends or the popover closes).
  void flushInput() { input_.flush(); }

 private:
  void showValue(double value);

  QString unit_;
  QLabel* value_ = nullptr;
  QLabel* min_ = nullptr;
  QLabel* max_ = nullptr;
  StepSlider* slider_ = nullptr;
  LatestValueDispatcher input_;
};

}  // namespace tindrel::ui
