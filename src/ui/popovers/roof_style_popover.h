#pragma once
// The roof styles as the summary's roof row offers them ("roof-style-popover", title "Roof
// Style"): Gable, Shed and Barn, the current one marked. A choice is one undo step, as in the
// picker panel, and closes the popover.
#include "analytics/usage_event_sink.h"
#include "ui/popovers/popover_frame.h"

namespace tindrel::ui {

class ChoicePicker;
class DesignDocument;

class RoofStylePopover : public PopoverFrame {
  Q_OBJECT

 public:
  static constexpr char kObjectName[] = "roof-style-popover";
  static constexpr int kWidth = 300;

  // `events` may be null; the document must outlive the popover.
  RoofStylePopover(DesignDocument& document, analytics::UsageEventSink* events, QWidget* parent);

  ChoicePicker& picker() { return *picker_; }

 private:
  ChoicePicker* picker_;
};

}  // namespace tindrel::ui
