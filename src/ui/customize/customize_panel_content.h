#pragma once
// What the customize panel holds below the name bar and how it edits the design: the hint
// line, the summary whose boxed values open the value popover and whose colour rows open the
// colour picker, the units control, and the dimension overlay kept in the chosen unit. All of
// it follows the document's changes and the units preference; nothing polls.
#include <QObject>
#include <string>

#include "model/key_value_store.h"
#include "model/units.h"
#include "ui/popovers/color_picker.h"

class QLabel;

namespace tindrel::ui {

class DesignDocument;
class ParameterEdits;
class PickerSlot;
class SpecsPanel;
class SpecsSummaryView;
class UnitsSegmented;

class CustomizePanelContent : public QObject {
  Q_OBJECT

 public:
  // Fills `panel` and keeps `dims` (the overlay on the picture) up to date. The store keeps
  // the units preference; popovers open in `popoverHost`. Everything must outlive this object.
  CustomizePanelContent(SpecsPanel& panel, QLabel& dims, DesignDocument& document,
                        PickerSlot& pickerSlot, ParameterEdits& edits, model::KeyValueStore& store,
                        QWidget* popoverHost);

  void setUnits(model::Units units);
  model::Units units() const { return units_; }
  // Closes the colour picker (a press on the picture).
  void closeColorPicker() { colorSlot_.close(); }

 private:
  void openParamPicker(const QString& key, QWidget* anchor);
  void openColorPicker(const QString& kind);
  void setColor(const std::string& kindName, const std::string& hex);
  void refresh();

  SpecsPanel& panel_;
  QLabel& dims_;
  DesignDocument& document_;
  PickerSlot& pickerSlot_;
  ParameterEdits& edits_;
  model::KeyValueStore& store_;
  QWidget* popoverHost_;
  model::Units units_;
  SpecsSummaryView* summary_;
  UnitsSegmented* unitsControl_;
  ColorPickerSlot colorSlot_;
};

}  // namespace tindrel::ui
