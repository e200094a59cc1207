#include "ui/selection_panel.h"

#include <QApplication>
#include <QEvent>

#include "viewport/orbit_controls.h"

namespace tindrel::ui {

SelectionPanel::SelectionPanel(viewport::OrbitControls& controls, QWidget* parent)
    : FloatingPanel(QStringLiteral("selection-panel"), QStringLiteral("Selected Object"), kWidth,
                    parent),
      controls_(controls) {
  // Presses on the panel's children count too, so watch the whole application and test
  // whether the receiver lies inside the panel.
  qApp->installEventFilter(this);
}

bool SelectionPanel::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
      type != QEvent::Leave) {
    return false;
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || (widget != this && !isAncestorOf(widget))) return false;
  if (type == QEvent::MouseButtonPress) {
    controls_.enabled = false;
  } else if (type == QEvent::MouseButtonRelease || widget == this) {
    controls_.enabled = true;
  }
  return false;
}

}  // namespace tindrel::ui
