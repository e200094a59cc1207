#pragma once
// Turns the view's pointer, wheel and touch events into orbit-control motion.
//
// Mouse: the button pressed first decides the drag for its whole length (primary rotates,
// secondary pans, Ctrl, Meta/⌘ or Shift at the press swaps the two; middle dollies).
// Touch: one finger rotates; two fingers pinch to dolly and move together to pan.
#include <QPointF>
#include <optional>

#include "scene/orbit_controls.h"

class QMouseEvent;
class QTouchEvent;
class QWheelEvent;

namespace tindrel::ui {

// The wheel's motion in pixels, positive when rolled forward (away from the user). A device
// that reports pixels (touchpads) is taken as is; a notched wheel reports 120 per notch, and
// each notch scrolls the desktop's "lines per wheel step" (3 by default) of 16 pixels each.
double wheelDeltaPixels(const QWheelEvent& event);

class OrbitInput {
 public:
  explicit OrbitInput(scene::OrbitControls& controls) : controls_(controls) {}

  // Each returns true when the event was used (and the controls may have pending motion).
  // `viewHeight` is the view's height in logical pixels.
  bool press(const QMouseEvent& event);
  bool move(const QMouseEvent& event, double viewHeight);
  bool release(const QMouseEvent& event);
  bool wheel(const QWheelEvent& event);
  bool touch(const QTouchEvent& event, double viewHeight);

 private:
  struct Drag {
    Qt::MouseButton button;
    scene::DragAction action;
    QPointF last;
  };
  struct Touch {
    int fingers = 0;
    QPointF centre;
    double spread = 0;  // distance between two fingers
  };

  scene::OrbitControls& controls_;
  std::optional<Drag> drag_;
  Touch touch_;
};

}  // namespace tindrel::ui
