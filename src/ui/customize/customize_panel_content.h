#pragma once
// What the customize panel holds below the name bar and how it edits the design: the hint
// line, the summary whose boxed values open the value popover, whose roof style opens the
// roof-style popover and whose colour rows open the colour picker, the structure inputs' choices,
// the units control, and the dimension overlay kept in the chosen unit. All of it follows the
// document's changes and the units preference; nothing polls.
#include <QObject>
#include <string>

#include "analytics/usage_event_sink.h"
#include "model/key_value_store.h"
#include "model/units.h"
#include "ui/popovers/color_picker.h"
#include "ui/popovers/popover_slot.h"

class QLabel;

namespace tindrel::ui {

class DesignDocument;
class ParameterEdits;
class PickerSlot;
class RoofStylePopover;
class SpecsPanel;
class SpecsSummaryView;
class UnitsSegmented;

class CustomizePanelContent : public QObject {
  Q_OBJECT

 public:
  // Fills `panel` and keeps `dims` (the overlay on the picture) up to date. The store keeps
  // the units preference; popovers open in `popoverHost`; a new roof style is reported to
  // `events`. Everything must outlive this object.
  CustomizePanelContent(SpecsPanel& panel, QLabel& dims, DesignDocument& document,
                        PickerSlot& pickerSlot, ParameterEdits& edits, model::KeyValueStore& store,
                        analytics::UsageEventSink& events, QWidget* popoverHost);

  void setUnits(model::Units units);
  model::Units units() const { return units_; }
  // Closes the colour picker (a press on the picture).
  void closeColorPicker() { colorSlot_.close(); }
  // The roof-style popover's outside-press rule (see PopoverSlot): the window calls it with the
  // widget under every press. The roof style's own button toggles it instead.
  bool closeOnOutsidePress(const QWidget* target) { return roofSlot_.closeOnOutsidePress(target); }
  RoofStylePopover* roofStylePopover() const;

 private:
  void openParamPicker(const QString& key, QWidget* anchor);
  void openColorPicker(const QString& kind);
  void openRoofStyles(QWidget* anchor);
  void choose(const QString& key, const QString& value);
  void check(const QString& key, bool on);
  void setColor(const std::string& kindName, const std::string& hex);
  void refresh();

  SpecsPanel& panel_;
  QLabel& dims_;
  DesignDocument& document_;
  PickerSlot& pickerSlot_;
  ParameterEdits& edits_;
  model::KeyValueStore& store_;
  analytics::UsageEventSink& events_;
  QWidget* popoverHost_;
  model::Units units_;
  SpecsSummaryView* summary_;
  UnitsSegmented* unitsControl_;
  ColorPickerSlot colorSlot_;
  PopoverSlot roofSlot_;
};

}  // namespace tindrel::ui
