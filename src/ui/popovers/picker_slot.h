#pragma once
// The one value popover of a window, shared by the parameter popover and the ad-hoc popover
// (object name "param-picker-popover").
//
// Contract with the workspace's application-wide event filter:
// - on every pointer-down, before any widget sees it, call `closeOnOutsidePress` with the
//   widget under the pointer: a press outside the popover and outside every boxed value
//   (widgets marked with kBoxedValueProperty) closes it;
// - on every pointer release, end the open undo batch only when `releaseEndsBatch` says so:
//   the parameter popover lets its releases through, so releasing its slider ends the drag's
//   batch; the ad-hoc popover keeps them, so everything done while it stays open is one undo
//   step, which the next release elsewhere ends.
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/record.h"
#include "ui/popovers/popover_slot.h"

namespace tindrel::ui {

class ValuePopover;

struct AdHocPickerSpec {
  std::string id;  // names the value: the same id again closes the popover
  std::string label;
  std::string unit;
  double min = 0;
  double max = 0;
  double step = 1;
  double value = 0;
  std::function<void(double)> onInput;   // every slider movement; optional
  std::function<void(double)> onCommit;  // every release of the slider; optional
};

class PickerSlot {
 public:
  explicit PickerSlot(QWidget* window);

  // The parameter popover for a catalogue key, showing the value the design is built with
  // (presenters::shownParamValue) and calling `updateParam(key, value)` at every slider movement.
  // Clicking the same key again closes it; a key outside the catalogue opens nothing.
  // `anchor` is the clicked control's rectangle in the window's coordinates.
  void openParamPicker(std::string_view key, const model::ShedConfig& record,
                       std::optional<QRect> anchor,
                       std::function<void(const std::string& key, double value)> updateParam);
  // The ad-hoc popover for any value the caller describes; the same id again closes it.
  void openAdHocPicker(AdHocPickerSpec described, std::optional<QRect> anchor);
  // A movement still pending in the popover is delivered first.
  void close();
  // Delivers a movement still pending in the open popover; the window calls it before it
  // ends an undo batch, so the drag's last value lands in the drag's step.
  void flushInput();

  // The widget the popovers float in; anchors are given in its coordinates.
  QWidget* window() const { return slot_.window(); }
  bool isOpen() const { return slot_.isOpen(); }
  // The open popover's key or ad-hoc id; empty when closed.
  std::string openId() const;
  bool isAdHoc() const;
  ValuePopover* popover() const;

  bool closeOnOutsidePress(const QWidget* target);
  bool releaseEndsBatch(const QWidget* target) const;

 private:
  // Closes the popover when it is open with this id (true) or closes whatever is open.
  bool toggledClosed(const QString& id);
  void show(ValuePopover* popover, const QString& id, std::optional<QRect> anchor);

  PopoverSlot slot_;
};

}  // namespace tindrel::ui
