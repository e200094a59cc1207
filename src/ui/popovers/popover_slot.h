#pragma once
// Holds the one open popover of a kind inside a window: opening closes the one before, and a
// pointer-down outside it closes it.
#include <QPointer>
#include <QRect>
#include <QString>
#include <optional>

#include "presenters/popover_placement.h"

class QWidget;

namespace tindrel::ui {

// Dynamic properties other panels set on their controls. A pointer-down on a boxed value does
// not close a value popover (the value's own click then opens its popover in its place); one
// on a position-reference selector does not close the reference menu.
inline constexpr char kBoxedValueProperty[] = "tindrelBoxedValue";
inline constexpr char kRefSelectorProperty[] = "tindrelRefSelector";

// True when the widget or one of its ancestors carries the property set to true.
bool carriesMark(const QWidget* widget, const char* property);

// The rectangle of a control in the coordinates of `window`: the anchor the popovers take.
QRect anchorRect(const QWidget* control, const QWidget* window);
presenters::ScreenRect toScreenRect(const QRect& rect);

class PopoverSlot {
 public:
  // `exemptMark`: presses on widgets carrying this property do not close the popover.
  PopoverSlot(QWidget* window, const char* exemptMark);
  // The open popover goes with the slot: its close button talks to the slot.
  ~PopoverSlot();
  PopoverSlot(const PopoverSlot&) = delete;
  PopoverSlot& operator=(const PopoverSlot&) = delete;

  QWidget* window() const { return window_; }
  QWidget* popover() const { return popover_; }
  const QString& id() const { return id_; }
  bool isOpen() const { return popover_ != nullptr; }

  // Closes the open popover, then makes `popover` (already a child of the window) the open one
  // and shows it above its siblings. The slot deletes it when it closes.
  void open(QWidget* popover, const QString& id);
  void close();

  // The outside-press rule, for the workspace's event filter to call with the widget under
  // every pointer-down before any other handler sees it: from the event-loop turn after the
  // opening on, a press outside the popover and outside every exempt widget closes it.
  // True when it closed the popover.
  bool closeOnOutsidePress(const QWidget* target);

 private:
  QWidget* window_;
  const char* exemptMark_;
  QPointer<QWidget> popover_;
  QString id_;
};

}  // namespace tindrel::ui
