#include "ui/popovers/popover_slot.h"

#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace tindrel::ui {

namespace {
// Set one event-loop turn after opening: the press that opened a popover must not close it.
constexpr char kArmedProperty[] = "tindrelPopoverArmed";
}  // namespace

bool carriesMark(const QWidget* widget, const char* property) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (w->property(property).toBool()) return true;
  }
  return false;
}

QRect anchorRect(const QWidget* control, const QWidget* window) {
  return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

presenters::ScreenRect toScreenRect(const QRect& rect) {
  return {rect.left(), rect.top(), rect.width(), rect.height()};
}

PopoverSlot::PopoverSlot(QWidget* window, const char* exemptMark)
    : window_(window), exemptMark_(exemptMark) {}

PopoverSlot::~PopoverSlot() {
  delete popover_.data();
}

void PopoverSlot::open(QWidget* popover, const QString& id) {
  close();
  popover_ = popover;
  id_ = id;
  popover->setProperty(kArmedProperty, false);
  QTimer::singleShot(0, popover, [popover] { popover->setProperty(kArmedProperty, true); });
  popover->show();
  popover->raise();
}

void PopoverSlot::close() {
  id_.clear();
  if (popover_ == nullptr) return;
  QWidget* closing = popover_;
  popover_ = nullptr;
  closing->hide();
  // Later, not now: the close may come from a click inside the popover itself.
  closing->deleteLater();
}

bool PopoverSlot::closeOnOutsidePress(const QWidget* target) {
  if (popover_ == nullptr || !popover_->property(kArmedProperty).toBool()) return false;
  if (target != nullptr && (popover_->isAncestorOf(target) || target == popover_)) return false;
  if (exemptMark_ != nullptr && carriesMark(target, exemptMark_)) return false;
  close();
  return true;
}

}  // namespace tindrel::ui
