#include "ui/workspace/focus_outline.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>

#include "ui/workspace/theme.h"

namespace tindrel::ui {

namespace {
constexpr int kReach = theme::kFocusOutlineGap + theme::kFocusOutlineWidth;
}

FocusOutline::FocusOutline(QWidget* workspace) : QWidget(workspace) {
  setObjectName(QStringLiteral("focus-outline"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  qApp->installEventFilter(this);
}

FocusOutline::~FocusOutline() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

bool FocusOutline::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || !parentWidget()->isAncestorOf(widget)) return false;
  if (event->type() == QEvent::FocusOut) {
    if (widget == target_) {
      target_ = nullptr;
      hide();
    }
    return false;
  }
  const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
  const bool fromKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                            reason == Qt::ShortcutFocusReason;
  target_ = fromKeyboard ? widget : nullptr;
  follow();
  return false;
}

void FocusOutline::follow() {
  if (target_ == nullptr || !target_->isVisible()) {
    hide();
    return;
  }
  const QPoint at = target_->mapTo(parentWidget(), QPoint(0, 0));
  setGeometry(QRect(at, target_->size()).adjusted(-kReach, -kReach, kReach, kReach));
  show();
  raise();
  update();
}

void FocusOutline::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double half = theme::kFocusOutlineWidth / 2.0;
  painter.setPen(QPen(theme::kFocusOutline, theme::kFocusOutlineWidth));
  painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), 6, 6);
}

}  // namespace tindrel::ui
