#include "ui/workspace/undo_shortcuts.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "ui/design/design_document.h"

namespace tindrel::ui {

namespace {
constexpr const char* kInputControlProperty = "tindrelInputControl";
}

QString undoKeyText() {
  return QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText);
}

QString redoKeyText() {
  // The key every platform answers here, whatever the platform's own redo binding is.
  return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toString(QKeySequence::NativeText);
}

UndoShortcuts::UndoShortcuts(DesignDocument& document, QObject* parent)
    : QObject(parent), document_(document) {
  qApp->installEventFilter(this);
}

UndoShortcuts::~UndoShortcuts() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

void UndoShortcuts::markAsInputControl(QWidget* widget) {
  widget->setProperty(kInputControlProperty, true);
}

bool UndoShortcuts::isInputControl(const QWidget* widget) {
  if (widget == nullptr) return false;
  if (widget->property(kInputControlProperty).toBool()) return true;
  if (const auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->isEditable();
  return qobject_cast<const QLineEdit*>(widget) != nullptr ||
         qobject_cast<const QTextEdit*>(widget) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
         qobject_cast<const QAbstractSlider*>(widget) != nullptr;
}

bool UndoShortcuts::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  // Qt reports ⌘ as Control on macOS, so one test covers both platforms.
  const bool controlZ = key->key() == Qt::Key_Z && (key->modifiers() & Qt::ControlModifier);
  const bool redo =
      key->matches(QKeySequence::Redo) || (controlZ && (key->modifiers() & Qt::ShiftModifier));
  const bool undo = !redo && (controlZ || key->matches(QKeySequence::Undo));
  if (!undo && !redo) return false;
  const QWidget* focus = QApplication::focusWidget();
  if (isInputControl(focus != nullptr ? focus : static_cast<QWidget*>(watched))) return false;
  if (redo) {
    document_.redo();
  } else {
    document_.undo();
  }
  return true;
}

}  // namespace tindrel::ui
