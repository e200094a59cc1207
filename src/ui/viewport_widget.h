#pragma once
// The 3D view inside the window: hosts the renderer in a QOpenGLWidget, feeds pointer, wheel
// and touch input to the orbit controls, turns clicks into picks and runs the frame loop.
//
// The frame loop ticks once per display refresh: it updates the orbit controls (damping) and
// draws. A tick whose picture could not differ from the last one (controls settled, no
// rebuild, layer, size or texture change pending) stops the loop, so an idle window costs
// nothing; any of those changes starts it again.
//
// While the camera glides or a value is dragged, a machine too slow for the full picture gets
// cheaper frames (see AdaptiveQuality); once everything has settled one full frame follows.
// TINDREL_FRAME_TIMING=1 logs every frame on screen to standard error.
// clang-format off
// The renderer's headers bring libepoxy, which must come before Qt's OpenGL headers.
#include "viewport/gl_renderer.h"
#include "viewport/render_target.h"
// clang-format on

#include <QOpenGLWidget>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ui/orbit_input.h"
#include "viewport/frame_quality.h"

namespace tindrel::ui {

class DesignController;

class ViewportWidget : public QOpenGLWidget {
  Q_OBJECT

 public:
  explicit ViewportWidget(DesignController& controller, QWidget* parent = nullptr);
  ~ViewportWidget() override;

  // Logical pixels per drawn pixel, capped at 2 to bound the drawing cost.
  double renderPixelRatio() const;
  // The panel along the left edge whose shown part the picture avoids (see
  // applySidebarViewOffset); none by default.
  void setSidebar(QWidget* panel);
  // Re-centres the picture in the part of the view the sidebar leaves uncovered while it is
  // shown, or in the whole view; then asks for a frame.
  void applySidebarViewOffset();
  // The resize handling: camera aspect from the view's size (a zero size keeps it), then
  // the sidebar offset.
  void followSize();
  // Asks for at least one more frame; starts the frame loop if it had stopped. `trigger`
  // names the cause in the frame timing lines.
  void requestFrame(const char* trigger = "picture");
  // One tick of the frame loop, which its timer runs once per display refresh: damping moves
  // the camera and a redraw is scheduled, or, when the picture cannot differ, the loop stops.
  void advanceFrame();

  // True while the frame loop is scheduling frames.
  bool frameLoopRunning() const { return frameTimer_.isActive(); }
  // Frames drawn since the view was created.
  std::uint64_t framesDrawn() const { return framesDrawn_; }
  // How the last frame was drawn.
  const viewport::FrameQuality& lastFrameQuality() const { return drawnQuality_; }
  // The rule choosing each frame's quality; tests feed it frame times.
  viewport::AdaptiveQuality& adaptiveQuality() { return quality_; }

 protected:
  void initializeGL() override;
  void resizeGL(int width, int height) override;
  void paintGL() override;
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void releaseGl();
  // The camera glides, or a value is being dragged and the last rebuild is recent.
  bool interacting() const;
  void framePresented();

  DesignController& controller_;
  QPointer<QWidget> sidebar_;
  OrbitInput input_;
  std::unique_ptr<viewport::GlRenderer> renderer_;
  viewport::MultisampleTarget target_;
  viewport::MultisampleTarget cheapTarget_{0};
  viewport::AdaptiveQuality quality_;
  viewport::FrameQuality drawnQuality_;
  std::chrono::steady_clock::time_point frameStartedAt_;
  // A dragged value that stops changing gets its full frame when this runs out.
  QTimer editSettleTimer_;
  std::string pendingTrigger_ = "start";
  std::string drawnTrigger_;
  bool logFrames_ = false;
  bool framePresentedOnce_ = false;
  std::uint64_t uploadedRevision_ = 0;
  std::uint64_t uploadedOutline_ = 0;
  // Where the primary button went down: a release near it is a click that picks.
  std::optional<QPointF> pressAt_;
  QTimer frameTimer_;
  bool redrawPending_ = true;
  std::uint64_t framesDrawn_ = 0;
};

}  // namespace tindrel::ui
