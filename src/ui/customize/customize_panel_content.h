#pragma once
// What the customize panel holds and how it edits the design: the name bar, the hint line,
// the summary whose boxed values open the value popover and whose colour rows open the
// colour picker, the units control, and the dimension overlay kept in the chosen unit.
#include <QObject>
#include <QTimer>
#include <string>

#include "model/designs_manager.h"
#include "model/key_value_store.h"
#include "model/units.h"
#include "ui/popovers/color_picker.h"

namespace tindrel::ui {

class DesignController;
class DesignerWindow;
class NameBar;
class SpecsSummaryView;
class UnitsSegmented;

class CustomizePanelContent : public QObject {
  Q_OBJECT

 public:
  static constexpr int kReadoutRefreshMs = 500;

  // The store keeps the units preference; all three must outlive this object.
  CustomizePanelContent(DesignerWindow& window, DesignController& controller,
                        model::KeyValueStore& store);

  void setUnits(model::Units units);
  model::Units units() const { return units_; }
  SpecsSummaryView& summary() { return *summary_; }
  NameBar& nameBar() { return *nameBar_; }
  // Naming then tells the designs manager (may be null: naming only sets NAME).
  void setDesignsManager(model::DesignsManager* manager) { designsManager_ = manager; }

 private:
  void openParamPicker(const QString& key, QWidget* anchor);
  void openColorPicker(const QString& kind);
  void setColor(const std::string& kindName, const std::string& hex);
  void refreshDims();
  // The periodic refresh: the summary (not while a value popover is open) and the overlay.
  void refreshReadouts();

  DesignerWindow& window_;
  DesignController& controller_;
  model::KeyValueStore& store_;
  model::Units units_ = model::Units::Feet;
  NameBar* nameBar_;
  SpecsSummaryView* summary_;
  UnitsSegmented* unitsControl_;
  ColorPickerSlot colorSlot_;
  QTimer readoutTimer_;
  model::DesignsManager* designsManager_ = nullptr;
};

}  // namespace tindrel::ui
