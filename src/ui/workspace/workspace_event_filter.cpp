#include "ui/workspace/workspace_event_filter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWidget>
#include <utility>

namespace tindrel::ui {

namespace {

constexpr const char* kKeepBatchProperty = "tindrelKeepsBatchOpen";

bool isInside(const QWidget* target, const QWidget* area) {
  return area != nullptr && (target == area || area->isAncestorOf(target));
}

}  // namespace

WorkspaceEventFilter::WorkspaceEventFilter(QObject* parent) : QObject(parent) {
  qApp->installEventFilter(this);
}

WorkspaceEventFilter::~WorkspaceEventFilter() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

void WorkspaceEventFilter::watchOutsidePresses(QWidget* panel, std::function<void()> close) {
  watches_.push_back({panel, std::move(close), {}});
}

void WorkspaceEventFilter::treatPressesAsInside(QWidget* widget, QWidget* panel) {
  for (Watch& watch : watches_) {
    if (watch.panel == panel) watch.inside.emplace_back(widget);
  }
}

void WorkspaceEventFilter::keepBatchOpenOnRelease(QWidget* widget, bool keep) {
  widget->setProperty(kKeepBatchProperty, keep);
}

bool WorkspaceEventFilter::keepsBatchOpen(const QWidget* target) {
  for (const QWidget* w = target; w != nullptr; w = w->parentWidget()) {
    if (w->property(kKeepBatchProperty).toBool()) return true;
  }
  return false;
}

bool WorkspaceEventFilter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                     type == QEvent::TouchBegin;
  const bool release = type == QEvent::MouseButtonRelease || type == QEvent::TouchEnd;
  if (!press && !release) return false;
  // Widgets only: a window's event reaches its widget next, where it is handled.
  auto* target = qobject_cast<QWidget*>(watched);
  if (target == nullptr) return false;
  auto* pointer = static_cast<QPointerEvent*>(event);
  const QPointF at = pointer->points().isEmpty() ? QPointF() : pointer->point(0).globalPosition();
  const Seen seen{press ? 1 : 2, pointer->timestamp(), at.x(), at.y()};
  if (seen == last_) return false;  // a copy propagated to a parent widget
  last_ = seen;

  if (press) {
    handlePress(target);
  } else if (!keepsBatchOpen(target)) {
    emit released();
  }
  return false;
}

void WorkspaceEventFilter::handlePress(QWidget* target) {
  // Closing a panel may register or drop others; work on a copy.
  const std::vector<Watch> watches = watches_;
  for (const Watch& watch : watches) {
    if (watch.panel == nullptr || !watch.panel->isVisible()) continue;
    bool inside = isInside(target, watch.panel);
    for (const QPointer<QWidget>& extra : watch.inside) inside = inside || isInside(target, extra);
    if (!inside) watch.close();
  }
  emit pressed(target);
}

}  // namespace tindrel::ui
