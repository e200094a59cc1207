#pragma once
// The 3D view inside the window: draws the renderer's pictures, feeds pointer, wheel and
// touch input to the orbit controls, turns clicks into picks and runs the frame loop.
//
// The pictures are drawn offscreen in a headless OpenGL context and read back into an image
// that the widget paints like any other. On software OpenGL that costs a few milliseconds
// where letting Qt compose an OpenGL widget into the window costs tens on every frame, and
// it keeps the window itself free of OpenGL: it shows at once while the context is made on
// a worker thread (see ViewGl).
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
// The renderer's headers bring libepoxy, which must come before any of Qt's OpenGL headers.
#include "gl/view_gl.h"
#include "gl/render_target.h"
// clang-format on

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "gl/frame_quality.h"
#include "ui/view/orbit_input.h"

namespace tindrel::ui {

class DesignController;

class ViewportWidget : public QWidget {
  Q_OBJECT

 public:
  explicit ViewportWidget(DesignController& controller, QWidget* parent = nullptr);
  ~ViewportWidget() override;

  // Starts making the view's OpenGL context on a worker thread, for a view of about `size`;
  // the first frame loop tick starts it otherwise.
  void prepareGl(QSize size);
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
  const gl::FrameQuality& lastFrameQuality() const { return drawnQuality_; }
  // The rule choosing each frame's quality; tests feed it frame times.
  gl::AdaptiveQuality& adaptiveQuality() { return quality_; }
  // The last picture as drawn, in device pixels (smaller than the view when it was drawn at
  // a lower resolution, and shown scaled up); null before the first.
  const QImage& lastFrame() const { return frame_; }

 signals:
  // A new picture has been handed to the window system.
  void framePresented();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // Takes over the context once the worker has made it; false while it is not there.
  bool takeGl();
  // Draws the picture the frame loop wants and asks for a paint to show it.
  void drawNext();
  // Draws a new picture into lastFrame(), shown by the next paint.
  void drawFrame();
  void paintPlaceholder(QPainter& painter) const;
  // The camera glides, or a value is being dragged and the last rebuild is recent.
  bool interacting() const;
  void afterPresent();

  DesignController& controller_;
  QPointer<QWidget> sidebar_;
  OrbitInput input_;
  std::future<std::unique_ptr<gl::ViewGl>> preparing_;
  std::unique_ptr<gl::ViewGl> gl_;
  QString unavailable_;  // why the view cannot be drawn, shown in its place
  QImage frame_;
  QSize frameViewPixels_;  // the view's size in device pixels when frame_ was drawn
  gl::AdaptiveQuality quality_;
  gl::FrameQuality drawnQuality_;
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
  bool drawWanted_ = true;    // the next paint of the whole view draws a picture first
  bool framePainted_ = true;  // frame_ has been painted since it was drawn
  bool drawOwed_ = false;     // the loop wanted a picture while the last was not on screen
  std::uint64_t framesDrawn_ = 0;
};

}  // namespace tindrel::ui
