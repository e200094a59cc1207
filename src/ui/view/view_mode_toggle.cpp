#include "ui/view/view_mode_toggle.h"

#include <QPainter>

#include "ui/workspace/theme.h"
#include "ui/workspace/workspace_icons.h"

namespace tindrel::ui {

namespace {
constexpr double kOtherModeOpacity = 0.35;
}

ViewModeToggle::ViewModeToggle(QWidget* parent) : QPushButton(parent) {
  setObjectName(QStringLiteral("rail-viewmode"));
  setToolTip(QStringLiteral("Toggle Envelope/Framing"));
  setAccessibleName(QStringLiteral("Toggle between envelope and framing view"));
  setFixedSize(2 * kIconWidth + kGap, kIconHeight);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
}

void ViewModeToggle::showMode(scene::ViewMode mode) {
  mode_ = mode;
  update();
}

void ViewModeToggle::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool envelope = mode_ == scene::ViewMode::envelope;
  painter.setOpacity(envelope ? 1 : kOtherModeOpacity);
  paintWorkspaceIcon(painter, WorkspaceIcon::envelope, QRectF(0, 0, kIconWidth, kIconHeight),
                     theme::kText);
  painter.setOpacity(envelope ? kOtherModeOpacity : 1);
  paintWorkspaceIcon(painter, WorkspaceIcon::framing,
                     QRectF(kIconWidth + kGap, 0, kIconWidth, kIconHeight), theme::kFramingIcon);
}

}  // namespace tindrel::ui
