#include "ui/view/orbit_input.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>
#include <cmath>
#include <vector>

namespace tindrel::ui {

namespace {

constexpr double kPixelsPerLine = 16;
constexpr double kAngleUnitsPerNotch = 120;

std::optional<scene::PointerButton> pointerButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return scene::PointerButton::primary;
    case Qt::RightButton:
      return scene::PointerButton::secondary;
    case Qt::MiddleButton:
      return scene::PointerButton::middle;
    default:
      return std::nullopt;
  }
}

bool swapModifierHeld(Qt::KeyboardModifiers modifiers) {
  // On macOS Qt reports ⌘ as Control and the Control key as Meta, so both are covered.
  return (modifiers & (Qt::ControlModifier | Qt::MetaModifier | Qt::ShiftModifier)) != 0;
}

}  // namespace

double wheelDeltaPixels(const QWheelEvent& event) {
  if (const QPoint pixels = event.pixelDelta(); !pixels.isNull()) return pixels.y();
  const double notches = event.angleDelta().y() / kAngleUnitsPerNotch;
  return notches * QApplication::wheelScrollLines() * kPixelsPerLine;
}

bool OrbitInput::press(const QMouseEvent& event) {
  // A second button during a drag changes nothing; the first one keeps the drag.
  if (drag_ || !controls_.enabled) return false;
  const auto button = pointerButton(event.button());
  if (!button) return false;
  const auto action = scene::dragActionFor(*button, swapModifierHeld(event.modifiers()));
  drag_ = Drag{event.button(), action, event.position()};
  return true;
}

bool OrbitInput::move(const QMouseEvent& event, double viewHeight) {
  if (!drag_) return false;
  const QPointF delta = event.position() - drag_->last;
  drag_->last = event.position();
  switch (drag_->action) {
    case scene::DragAction::rotate:
      controls_.rotateBy(delta.x(), delta.y(), viewHeight);
      break;
    case scene::DragAction::pan:
      controls_.panBy(delta.x(), delta.y(), viewHeight);
      break;
    case scene::DragAction::dolly:
      controls_.dollyByDrag(delta.y());
      break;
    case scene::DragAction::none:
      break;
  }
  return true;
}

bool OrbitInput::release(const QMouseEvent& event) {
  if (!drag_ || event.button() != drag_->button) return false;
  drag_.reset();
  return true;
}

bool OrbitInput::wheel(const QWheelEvent& event) {
  if (!controls_.enabled) return false;
  const double delta = wheelDeltaPixels(event);
  if (delta == 0) return false;
  controls_.dollyByWheel(delta);
  return true;
}

bool OrbitInput::touch(const QTouchEvent& event, double viewHeight) {
  if (event.type() == QEvent::TouchCancel) {
    touch_ = {};
    return false;
  }
  // Only differences between finger positions matter, so screen positions serve; a touch
  // event sent within the program may carry no widget-relative position at all.
  std::vector<QPointF> down;
  for (const QEventPoint& point : event.points()) {
    if (point.state() != QEventPoint::Released) down.push_back(point.globalPosition());
  }
  Touch now;
  now.fingers = static_cast<int>(down.size());
  if (now.fingers == 1) now.centre = down[0];
  if (now.fingers >= 2) {
    now.centre = (down[0] + down[1]) / 2;
    const QPointF apart = down[1] - down[0];
    now.spread = std::hypot(apart.x(), apart.y());
  }
  // A finger coming or going starts a new gesture from where the fingers are now, so the
  // jump of the centre between one and two fingers never moves the camera.
  const bool sameGesture = now.fingers == touch_.fingers && controls_.enabled;
  const Touch before = touch_;
  touch_ = now;
  if (!sameGesture || now.fingers == 0) return now.fingers > 0;
  const QPointF delta = now.centre - before.centre;
  if (now.fingers == 1) {
    controls_.rotateBy(delta.x(), delta.y(), viewHeight);
  } else {
    if (before.spread > 0 && now.spread > 0) controls_.dollyByPinch(now.spread / before.spread);
    controls_.panBy(delta.x(), delta.y(), viewHeight);
  }
  return true;
}

}  // namespace tindrel::ui
