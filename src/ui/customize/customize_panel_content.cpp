#include "ui/customize/customize_panel_content.h"

#include <QBoxLayout>
#include <QLabel>

#include "model/paint_presets.h"
#include "model/working_snapshot.h"
#include "presenters/picker_edits.h"
#include "ui/customize/customize_panel.h"
#include "ui/customize/design_summary_view.h"
#include "ui/customize/parameter_edits.h"
#include "ui/customize/summary_hint_line.h"
#include "ui/customize/units_segmented.h"
#include "ui/design/design_controller.h"
#include "ui/designs/name_bar.h"
#include "ui/popovers/picker_slot.h"
#include "ui/workspace/designer_window.h"

namespace tindrel::ui {

namespace {
constexpr int kColorPickerGap = 12;  // between the panel and a colour picker beside it
constexpr int kBelowAnchor = 6;      // popovers open this far below their anchor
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

  connect(&window, &DesignerWindow::outsidePressed, this, [this] { colorSlot_.close(); });
  connect(&controller, &DesignController::rebuilt, this, &CustomizePanelContent::refreshReadouts);

  readoutTimer_.setInterval(kReadoutRefreshMs);
  connect(&readoutTimer_, &QTimer::timeout, this, &CustomizePanelContent::refreshReadouts);
  readoutTimer_.start();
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
  PickerSlot& slot = window_.pickerSlot();
  slot.openParamPicker(
      key.toStdString(), controller_.currentConfig(),
      anchor != nullptr ? std::optional<QRect>(anchorRect(anchor, slot.window())) : std::nullopt,
      [this](const std::string& changed, double value) {
        window_.parameterEdits().updateParam(changed, value);
      });
  summary_->setValuePopoverOpen(slot.isOpen());
}

void CustomizePanelContent::openColorPicker(const QString& kindName) {
  const std::string name = kindName.toStdString();
  // Beside the panel, level with the clicked row, so the shed stays in sight.
  std::optional<QRect> anchor;
  if (const auto* row = summary_->findChild<QWidget*>(QStringLiteral("specs-color-") + kindName)) {
    const QWidget* panel = &window_.specsPanel();
    const int top = row->mapTo(&window_, QPoint(0, 0)).y();
    anchor = QRect(panel->mapTo(&window_, QPoint(panel->width() + kColorPickerGap, 0)).x(),
                   top - kBelowAnchor - 1, 1, 1);
  }
  colorSlot_.openColorPicker(name, controller_.currentConfig(), anchor,
                             [this, name](const std::string& hex) { setColor(name, hex); });
}

void CustomizePanelContent::setColor(const std::string& kindName, const std::string& hex) {
  const auto edit =
      presenters::colorEdit(controller_.currentConfig(), model::colorKindNamed(kindName), hex);
  if (!edit) return;
  controller_.snapshot();
  controller_.markDirty();
  presenters::applyPickerEdit(controller_.currentConfig(), *edit);
  if (edit->invalidateTextures) controller_.invalidateTextures();
  controller_.render();
  colorSlot_.refreshColorPicker(kindName, hex);
}

void CustomizePanelContent::refreshReadouts() {
  summary_->setValuePopoverOpen(window_.pickerSlot().isOpen());
  summary_->refresh();
  refreshDims();
}

void CustomizePanelContent::refreshDims() {
  window_.dimsOverlay().setText(
      QString::fromStdString(model::dimensionOverlayText(controller_.currentConfig(), units_)));
}

}  // namespace tindrel::ui
