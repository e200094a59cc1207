#include "ui/selection/selection_panel.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "presenters/selection_panel.h"
#include "scene/orbit_controls.h"

namespace tindrel::ui {

SelectionPanel::SelectionPanel(scene::OrbitControls& controls, QWidget* parent)
    : FloatingPanel(QStringLiteral("selection-panel"), QStringLiteral("Selected Object"), kWidth,
                    parent),
      controls_(controls) {
  // Presses on the panel's children count too, so watch the whole application and test
  // whether the receiver lies inside the panel.
  qApp->installEventFilter(this);

  // The close control sits at the right end of the header row.
  close_ = new QPushButton(QString::fromUtf8(presenters::kPanelCloseLabel), header());
  close_->setObjectName(QStringLiteral("selection-panel-close"));
  close_->setAccessibleName(QStringLiteral("Close"));
  close_->setToolTip(QStringLiteral("Close"));
  close_->setCursor(Qt::PointingHandCursor);
  close_->setFlat(true);
  close_->setStyleSheet(QStringLiteral("border: none; background: transparent; padding: 0 4px;"));
  auto* row = new QHBoxLayout(header());
  row->setContentsMargins(0, 0, 8, 0);
  row->addStretch(1);
  row->addWidget(close_);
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
