#pragma once
// What the picker panel ("config-panel") holds: the template cards, the siding-type picker
// and the roof-style picker, each in its own named area. No control of the present layout
// opens the panel, and each area is hidden as well; the pickers are kept current all the
// same (after their own changes, a template and every whole-record change), so a layout that
// shows them finds them right.
#include <QObject>

namespace tindrel::ui {

class DesignController;
class FloatingPanel;
class RoofPicker;
class SidingPicker;
class TemplateGrid;

class PickerPanelContent : public QObject {
  Q_OBJECT

 public:
  // Fills `panel`; the controller must outlive it.
  PickerPanelContent(FloatingPanel& panel, DesignController& controller);

  TemplateGrid& templateGrid() { return *templates_; }
  SidingPicker& sidingPicker() { return *siding_; }
  RoofPicker& roofPicker() { return *roof_; }

 private:
  DesignController& controller_;
  TemplateGrid* templates_;
  SidingPicker* siding_;
  RoofPicker* roof_;
};

}  // namespace tindrel::ui
