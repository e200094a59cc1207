#include "ui/customize_panel_content.h"

#include <QBoxLayout>
#include <QLabel>

#include "model/paint_presets.h"
#include "model/picker_edits.h"
#include "model/working_snapshot.h"
#include "ui/customize_panel.h"
#include "ui/design_controller.h"
#include "ui/design_summary_view.h"
#include "ui/designer_window.h"
#include "ui/name_bar.h"
#include "ui/summary_hint_line.h"
#include "ui/units_segmented.h"
#include "ui/workspace_event_filter.h"

namespace tindrel::ui {

namespace {

// The control's rectangle in the window's coordinates, where the popovers are placed.
QRect rectInWindow(const QWidget* control, const QWidget* window) {
  return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

}  // namespace

CustomizePanelContent::CustomizePanelContent(DesignerWindow& window, DesignController& controller,
                                             model::KeyValueStore& store)
    : QObject(&window),
      window_(window),
      controller_(controller),
      store_(store),
      nameBar_(new NameBar(controller.currentConfig())),
      summary_(new SpecsSummaryView(controller.currentConfig())),
      unitsControl_(new UnitsSegmented),
      pickerSlot_(&window),
      colorSlot_(&window) {
  SpecsPanel& panel = window.specsPanel();
  panel.nameBarSlot()->insertWidget(0, nameBar_, 1);
  // Above the layout's closing stretch, so the content sits at the top.
  panel.contentLayout()->insertWidget(0, new SpecsHintLine);
  panel.contentLayout()->insertWidget(1, summary_);
  panel.contentLayout()->insertWidget(2, unitsControl_);

  connect(nameBar_, &NameBar::nameCommitted, this, [this](const QString& text) {
    model::commitShedName(controller_.currentConfig(), text.toStdString(), designsManager_, store_);
    nameBar_->refresh();
  });
  connect(summary_, &SpecsSummaryView::boxedValueClicked, this,
          &CustomizePanelContent::openParamPicker);
  connect(summary_, &SpecsSummaryView::colorRowClicked, this,
          &CustomizePanelContent::openColorPicker);
  connect(unitsControl_, &UnitsSegmented::unitsChosen, this, [this](model::Units units) {
    model::storeUnits(store_, units);
    setUnits(units);
  });

  // Every press, before the pressed widget sees it: one outside the open popovers closes
  // them (boxed values excepted, so a second click on one toggles its popover).
  connect(&window.workspaceEvents(), &WorkspaceEventFilter::pressed, this, [this](QWidget* target) {
    pickerSlot_.closeOnOutsidePress(target);
    summary_->setValuePopoverOpen(pickerSlot_.isOpen());
  });
  connect(&window, &DesignerWindow::outsidePressed, this, [this] { colorSlot_.close(); });
  connect(&controller, &DesignController::rebuilt, this, [this] {
    summary_->refresh();
    refreshDims();
  });

  dimsTimer_.setInterval(kDimsRefreshMs);
  connect(&dimsTimer_, &QTimer::timeout, this, &CustomizePanelContent::refreshDims);
  dimsTimer_.start();
  // The stored preference is applied shortly after start, once the first picture is up.
  QTimer::singleShot(600, this, [this] { setUnits(model::loadUnits(store_)); });
}

void CustomizePanelContent::setUnits(model::Units units) {
  units_ = units;
  unitsControl_->setUnits(units);
  summary_->setUnits(units);
  refreshDims();
}

void CustomizePanelContent::openParamPicker(const QString& key, QWidget* anchor) {
  pickerSlot_.openParamPicker(
      key.toStdString(), controller_.currentConfig(),
      anchor != nullptr ? std::optional<QRect>(rectInWindow(anchor, &window_)) : std::nullopt,
      [this](const std::string& changed, double value) { controller_.setParam(changed, value); });
  summary_->setValuePopoverOpen(pickerSlot_.isOpen());
}

void CustomizePanelContent::openColorPicker(const QString& kindName) {
  const std::string name = kindName.toStdString();
  colorSlot_.openColorPicker(name, controller_.currentConfig(), std::nullopt,
                             [this, name](const std::string& hex) { setColor(name, hex); });
}

void CustomizePanelContent::setColor(const std::string& kindName, const std::string& hex) {
  const auto edit =
      model::colorEdit(controller_.currentConfig(), model::colorKindNamed(kindName), hex);
  if (!edit) return;
  controller_.snapshot();
  model::applyPickerEdit(controller_.currentConfig(), *edit);
  if (edit->invalidateTextures) controller_.invalidateTextures();
  controller_.render();
  colorSlot_.refreshColorPicker(kindName, hex);
}

void CustomizePanelContent::refreshDims() {
  window_.dimsOverlay().setText(
      QString::fromStdString(model::dimensionOverlayText(controller_.currentConfig(), units_)));
}

}  // namespace tindrel::ui
