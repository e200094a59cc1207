#include "ui/selection/selection_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "presenters/selection_panel.h"
#include "ui/design/design_controller.h"
#include "ui/workspace/undo_shortcuts.h"

namespace tindrel::ui {

SelectionKeys::SelectionKeys(DesignController& controller, QObject* parent)
    : QObject(parent), controller_(controller) {
  qApp->installEventFilter(this);
}

SelectionKeys::~SelectionKeys() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

bool SelectionKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  const bool remove = key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace;
  const bool clear = key->key() == Qt::Key_Escape;
  if ((!remove && !clear) || !controller_.hasSelection()) return false;
  const QWidget* focus = QApplication::focusWidget();
  if (UndoShortcuts::isInputControl(focus != nullptr ? focus : static_cast<QWidget*>(watched))) {
    return false;
  }
  if (clear) {
    controller_.clearSelection();
    return true;
  }
  if (!controller_.selection()->deletable) return false;
  controller_.runPanelCommand(presenters::DeleteSelectionCommand{});
  return true;
}

}  // namespace tindrel::ui
