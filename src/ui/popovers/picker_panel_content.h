#pragma once
// What the picker panel ("config-panel") holds: the template cards, the siding-type picker
// and the roof-style picker, each in its own named area. No control of the present layout
// opens the panel, and each area is hidden as well; the pickers follow every change of the
// design all the same, so a layout that shows them finds them right.
#include <QObject>

#include "analytics/usage_event_sink.h"

namespace tindrel::ui {

class ChoicePicker;
class DesignDocument;
class FloatingPanel;
class TemplateGrid;

class PickerPanelContent : public QObject {
  Q_OBJECT

 public:
  // Fills `panel`; the document and the sink must outlive it.
  PickerPanelContent(FloatingPanel& panel, DesignDocument& document,
                     analytics::UsageEventSink& events);

  TemplateGrid& templateGrid() { return *templates_; }
  ChoicePicker& sidingPicker() { return *siding_; }
  ChoicePicker& roofPicker() { return *roof_; }

 private:
  TemplateGrid* templates_;
  ChoicePicker* siding_;
  ChoicePicker* roof_;
};

}  // namespace tindrel::ui
