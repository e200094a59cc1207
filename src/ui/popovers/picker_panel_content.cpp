#include "ui/popovers/picker_panel_content.h"

#include <QVBoxLayout>

#include "ui/design/design_document.h"
#include "ui/popovers/choice_picker.h"
#include "ui/popovers/template_grid.h"
#include "ui/workspace/floating_panel.h"

namespace tindrel::ui {

PickerPanelContent::PickerPanelContent(FloatingPanel& panel, DesignDocument& document,
                                       analytics::UsageEventSink& events)
    : QObject(&panel) {
  templates_ = new TemplateGrid(document.currentTemplate(), &events, &panel);
  siding_ = ChoicePicker::sidingPicker(document, &events, &panel);
  roof_ = ChoicePicker::roofPicker(document, &events, &panel);
  for (QWidget* area : std::initializer_list<QWidget*>{templates_, siding_, roof_}) {
    panel.bodyLayout()->addWidget(area);
    area->hide();
  }
  templates_->applyTemplate = [&document](const std::string& id) { document.applyTemplate(id); };
  // A template, an undo or redo, a restored design: the card mark follows the document.
  connect(&document, &DesignDocument::changed, templates_,
          [this, &document] { templates_->setCurrentTemplate(document.currentTemplate()); });
}

}  // namespace tindrel::ui
