#pragma once
// The reference menu: a short list of choices opened next to the control that was clicked.
#include <QRect>
#include <QVector>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/popovers/popover_frame.h"
#include "ui/popovers/popover_slot.h"

namespace tindrel::ui {

class ChoiceButton;

struct RefMenuItem {
  std::string value;  // handed back to onPick
  std::string label;  // shown
  bool active = false;
  bool disabled = false;  // shown dimmed, cannot be picked
};

struct RefMenuSpec {
  std::vector<RefMenuItem> items;
  std::function<void(const std::string& value)> onPick;
};

class RefMenu : public PopoverFrame {
  Q_OBJECT

 public:
  static constexpr char kObjectName[] = "ref-menu";

  RefMenu(const RefMenuSpec& described, QWidget* parent);
  const QVector<ChoiceButton*>& itemButtons() const { return buttons_; }

 signals:
  void picked(const QString& value);

 private:
  QVector<ChoiceButton*> buttons_;
};

// The one reference menu of a window. Opening never toggles: it replaces an open menu.
class RefMenuSlot {
 public:
  explicit RefMenuSlot(QWidget* window) : slot_(window, kRefSelectorProperty) {}

  // A pick calls the menu's onPick with the item's value, then closes the menu. With an anchor
  // (window coordinates) the menu opens under it; without one it stays at the window's origin
  // for the layout to place.
  RefMenu* openRefMenu(RefMenuSpec described, std::optional<QRect> anchor);
  void close() { slot_.close(); }
  RefMenu* menu() const { return static_cast<RefMenu*>(slot_.popover()); }

  // For the workspace's event filter: a pointer-down outside the menu and outside every
  // position-reference selector (kRefSelectorProperty) closes it.
  bool closeOnOutsidePress(const QWidget* target) { return slot_.closeOnOutsidePress(target); }

 private:
  PopoverSlot slot_;
};

}  // namespace tindrel::ui
