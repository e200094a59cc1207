#include "ui/customize/customize_panel_content.h"

#include <QBoxLayout>
#include <QLabel>

#include "presenters/picker_edits.h"
#include "ui/customize/customize_panel.h"
#include "ui/customize/design_summary_view.h"
#include "ui/customize/parameter_edits.h"
#include "ui/customize/summary_hint_line.h"
#include "ui/customize/units_segmented.h"
#include "ui/design/design_document.h"
#include "ui/popovers/picker_slot.h"
#include "ui/popovers/value_popover.h"

namespace tindrel::ui {

namespace {
constexpr int kColorPickerGap = 12;  // between the panel and a colour picker beside it
constexpr int kBelowAnchor = 6;      // popovers open this far below their anchor
}  // namespace

CustomizePanelContent::CustomizePanelContent(SpecsPanel& panel, QLabel& dims,
                                             DesignDocument& document, PickerSlot& pickerSlot,
                                             ParameterEdits& edits, model::KeyValueStore& store,
                                             QWidget* popoverHost)
    : QObject(&panel),
      panel_(panel),
      dims_(dims),
      document_(document),
      pickerSlot_(pickerSlot),
      edits_(edits),
      store_(store),
      popoverHost_(popoverHost),
      units_(model::loadUnits(store)),
      summary_(new SpecsSummaryView),
      unitsControl_(new UnitsSegmented),
      colorSlot_(popoverHost) {
  // Above the layout's closing stretch, so the content sits at the top.
  panel.contentLayout()->insertWidget(0, new SpecsHintLine);
  panel.contentLayout()->insertWidget(1, summary_);
  panel.contentLayout()->insertWidget(2, unitsControl_);
  unitsControl_->setUnits(units_);

  connect(summary_, &SpecsSummaryView::boxedValueClicked, this,
          &CustomizePanelContent::openParamPicker);
  connect(summary_, &SpecsSummaryView::colorRowClicked, this,
          &CustomizePanelContent::openColorPicker);
  connect(unitsControl_, &UnitsSegmented::unitsChosen, this, [this](model::Units units) {
    model::storeUnits(store_, units);
    setUnits(units);
  });
  connect(&document_, &DesignDocument::changed, this, &CustomizePanelContent::refresh);
  refresh();
}

void CustomizePanelContent::setUnits(model::Units units) {
  units_ = units;
  unitsControl_->setUnits(units);
  refresh();
}

void CustomizePanelContent::refresh() {
  summary_->show(document_.record(), units_);
  dims_.setText(QString::fromStdString(model::dimensionOverlayText(document_.record(), units_)));
  // Metres take more room than feet: the label fits its text, whatever the unit.
  dims_.adjustSize();
}

void CustomizePanelContent::openParamPicker(const QString& key, QWidget* anchor) {
  pickerSlot_.openParamPicker(
      key.toStdString(), document_.record(),
      anchor != nullptr ? std::optional<QRect>(anchorRect(anchor, pickerSlot_.window()))
                        : std::nullopt,
      [this](const std::string& changed, double value) { edits_.updateParam(changed, value); });
  if (!pickerSlot_.isOpen()) return;
  // The rows stay put while the popover's slider moves, so its anchor does; they catch up
  // when it closes.
  summary_->setValuePopoverOpen(true);
  connect(pickerSlot_.popover(), &QObject::destroyed, summary_, [this] {
    summary_->setValuePopoverOpen(false);
    refresh();
  });
}

void CustomizePanelContent::openColorPicker(const QString& kindName) {
  const std::string name = kindName.toStdString();
  // Beside the panel, level with the clicked row, so the shed stays in sight.
  std::optional<QRect> anchor;
  if (const auto* row = summary_->findChild<QWidget*>(QStringLiteral("specs-color-") + kindName)) {
    const int top = row->mapTo(popoverHost_, QPoint(0, 0)).y();
    anchor = QRect(panel_.mapTo(popoverHost_, QPoint(panel_.width() + kColorPickerGap, 0)).x(),
                   top - kBelowAnchor - 1, 1, 1);
  }
  colorSlot_.openColorPicker(name, document_.record(), anchor,
                             [this, name](const std::string& hex) { setColor(name, hex); });
}

void CustomizePanelContent::setColor(const std::string& kindName, const std::string& hex) {
  const auto edit = presenters::colorEdit(document_.record(), model::colorKindNamed(kindName), hex);
  if (!edit) return;
  document_.apply(edit->toEdit());
  colorSlot_.refreshColorPicker(kindName, hex);
}

}  // namespace tindrel::ui
