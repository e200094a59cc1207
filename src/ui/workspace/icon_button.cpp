#include "ui/workspace/icon_button.h"

#include <QPainter>

#include "ui/workspace/theme.h"

namespace tindrel::ui {

IconButton::IconButton(WorkspaceIcon icon, const QString& objectName, const QString& tooltip,
                       const QString& accessibleName, QWidget* parent)
    : QPushButton(parent), icon_(icon) {
  setObjectName(objectName);
  setToolTip(tooltip);
  setAccessibleName(accessibleName);
  setFixedSize(kSize, kSize);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
}

void IconButton::setIconOpacity(double opacity) {
  if (opacity_ == opacity) return;
  opacity_ = opacity;
  update();
}

void IconButton::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  update();
  QPushButton::enterEvent(event);
}

void IconButton::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QPushButton::leaveEvent(event);
}

void IconButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(QPen(isDown() || isChecked() ? theme::kBrightBorder : theme::kBorder, 1));
  painter.setBrush(theme::kPanelBackground);
  painter.drawRoundedRect(box, 8, 8);
  painter.setOpacity(hovered_ && hoverOpacity_ ? *hoverOpacity_ : opacity_);
  paintWorkspaceIcon(painter, icon_, QRectF(rect()).adjusted(9, 9, -9, -9), theme::kText);
}

}  // namespace tindrel::ui
