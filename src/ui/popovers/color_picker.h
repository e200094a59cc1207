#pragma once
// The colour picker for the siding, shingle or trim colour: the paint presets of its kind,
// the current colour marked, and for siding and trim a custom colour field (a hex code typed
// in, or the platform's colour dialog).
#include <QString>
#include <QVector>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/paint_presets.h"
#include "model/record.h"
#include "ui/popovers/popover_frame.h"
#include "ui/popovers/popover_slot.h"

class QColorDialog;
class QLineEdit;
class QPushButton;

namespace tindrel::ui {

class ColorPicker : public PopoverFrame {
  Q_OBJECT

 public:
  static constexpr char kObjectName[] = "color-picker-popover";
  static constexpr int kWidth = 340;

  // `kindName`: "siding", "shingle" or "trim"; any other name edits the trim colour and the
  // picker has no title. `setColor` is the kind's setter, called with "#rrggbb".
  ColorPicker(std::string_view kindName, const std::string& currentHex,
              std::function<void(const std::string& hex)> setColor, QWidget* parent);

  model::ColorKind kind() const { return kind_; }
  // Marks the preset whose hex equals `hex` ignoring case, unmarks the others, and puts the
  // colour in the custom field when it differs.
  void refresh(const std::string& hex);

  const QVector<QPushButton*>& presetButtons() const { return presetButtons_; }
  QLineEdit* customField() const { return customField_; }      // null for shingles
  QPushButton* customSwatch() const { return customSwatch_; }  // opens the colour dialog
  QColorDialog* colorDialog() const { return dialog_; }        // while it is open

 private:
  void addCustomRow();
  void addPresets();
  void choose(const std::string& hex);
  void openColorDialog();
  void showCustom(const std::string& hex);

  model::ColorKind kind_;
  std::function<void(const std::string&)> setColor_;
  QVector<QPushButton*> presetButtons_;
  QLineEdit* customField_ = nullptr;
  QPushButton* customSwatch_ = nullptr;
  QColorDialog* dialog_ = nullptr;
};

// The one colour picker of a window. Opening never toggles: it replaces an open picker.
// The workspace closes it on a pointer-down in the 3D view.
class ColorPickerSlot {
 public:
  explicit ColorPickerSlot(QWidget* window) : slot_(window, nullptr) {}

  // The picker for `kindName` showing the record's colour (the first preset when absent),
  // under the anchor (window coordinates) or centred without one.
  ColorPicker* openColorPicker(std::string_view kindName, const model::ShedConfig& record,
                               std::optional<QRect> anchor,
                               std::function<void(const std::string& hex)> setColor);
  // Re-marks the open picker when it shows this kind of colour.
  void refreshColorPicker(std::string_view kindName, const std::string& hex);
  void close() { slot_.close(); }
  ColorPicker* picker() const { return static_cast<ColorPicker*>(slot_.popover()); }

 private:
  PopoverSlot slot_;
};

}  // namespace tindrel::ui
