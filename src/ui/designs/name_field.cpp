#include "ui/designs/name_field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

namespace tindrel::ui {

bool NameField::event(QEvent* event) {
  // Claiming every shortcut keeps window shortcuts from firing while the field has focus;
  // the key then arrives here as an ordinary key press.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  return QLineEdit::event(event);
}

void NameField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    emit escapePressed();
  } else {
    QLineEdit::keyPressEvent(event);
  }
  // Keys the field does not use would otherwise travel on to its parents.
  event->accept();
}

void NameField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // After the click has placed the cursor, which would undo an earlier selection.
  if (selectAllOnFocus_) QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void NameField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (event->reason() != Qt::PopupFocusReason) emit left();
}

}  // namespace tindrel::ui
