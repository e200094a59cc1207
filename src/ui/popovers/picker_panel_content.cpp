#include "ui/popovers/picker_panel_content.h"

#include <QVBoxLayout>

#include "presenters/picker_edits.h"
#include "ui/design/design_controller.h"
#include "ui/popovers/roof_picker.h"
#include "ui/popovers/siding_picker.h"
#include "ui/popovers/template_grid.h"
#include "ui/workspace/floating_panel.h"

namespace tindrel::ui {

PickerPanelContent::PickerPanelContent(FloatingPanel& panel, DesignController& controller)
    : QObject(&panel), controller_(controller) {
  analytics::UsageEventSink* events = &controller.events();
  templates_ = new TemplateGrid(controller.currentTemplate(), events, &panel);
  siding_ = new SidingPicker(controller.currentConfig(), events, &panel);
  roof_ = new RoofPicker(controller.currentConfig(), events, &panel);
  for (QWidget* area : std::initializer_list<QWidget*>{templates_, siding_, roof_}) {
    panel.bodyLayout()->addWidget(area);
    area->hide();
  }

  templates_->applyTemplate = [this](const std::string& id) { controller_.applyTemplate(id); };
  // A siding or roof choice is one undo step and marks the design changed; the picker then
  // sends its event and redraws itself.
  const auto applyEdit = [this](const presenters::PickerEdit& edit) {
    controller_.snapshot();
    controller_.markDirty();
    presenters::applyPickerEdit(controller_.currentConfig(), edit);
    if (edit.invalidateTextures) controller_.invalidateTextures();
    controller_.render();
  };
  siding_->applyEdit = applyEdit;
  roof_->applyEdit = applyEdit;

  // A template, an undo or redo, or a restored design: the whole record changed.
  connect(&controller, &DesignController::recordReplaced, this, [this] {
    templates_->setCurrentTemplate(controller_.currentTemplate());
    siding_->update();
    roof_->update();
  });
}

}  // namespace tindrel::ui
