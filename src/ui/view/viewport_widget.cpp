#include "ui/view/viewport_widget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "gl/frame_timing.h"
#include "scene/environment_textures.h"
#include "selection/selection.h"
#include "selection/selection_outline.h"
#include "ui/design/design_controller.h"

namespace tindrel::ui {

namespace {

constexpr double kMaxPixelRatio = 2;
constexpr int kFallbackFrameMs = 16;
// A dragged value whose rebuilds stop for this long has settled: the full frame follows.
constexpr int kEditSettleMs = 200;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string describe(const gl::FrameQuality& quality) {
  if (quality.isFull()) return "full";
  return "cheap " + std::to_string(std::lround(quality.resolutionScale * 100)) + "%";
}

bool ready(const std::future<std::unique_ptr<gl::ViewGl>>& future) {
  return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

int frameIntervalMs(const QScreen* display) {
  const double refresh = display != nullptr ? display->refreshRate() : 0;
  return refresh >= 1 ? std::max(1, static_cast<int>(std::lround(1000 / refresh)))
                      : kFallbackFrameMs;
}

}  // namespace

ViewportWidget::ViewportWidget(DesignController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller), input_(controller.controls()) {
  setObjectName("viewport");
  // Screen readers and test robots see a named picture, not an anonymous area.
  setAccessibleName(tr("3D view of the shed"));
  setAccessibleDescription(
      tr("Drag to rotate the view, right drag to pan, scroll to zoom, click to select an object"));
  setAttribute(Qt::WA_AcceptTouchEvents);
  // Every paint covers the whole view with the picture: nothing needs clearing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  frameTimer_.setInterval(frameIntervalMs(screen()));
  frameTimer_.setTimerType(Qt::PreciseTimer);
  connect(&frameTimer_, &QTimer::timeout, this, &ViewportWidget::advanceFrame);
  frameTimer_.start();
  connect(&controller_, &DesignController::pictureChanged, this, [this] { requestFrame(); });
  // The rebuild re-aimed the camera; the offset is applied to the new projection.
  connect(&controller_, &DesignController::rebuilt, this, [this] {
    if (controller_.history().batchOpen()) editSettleTimer_.start();
    requestFrame("rebuild");
    applySidebarViewOffset();
  });
  editSettleTimer_.setSingleShot(true);
  editSettleTimer_.setInterval(kEditSettleMs);
  connect(&editSettleTimer_, &QTimer::timeout, this, [this] { requestFrame("settle"); });
  logFrames_ = gl::FrameTiming::requested();
  // The window shows the shed first and its textures as they are drawn.
  controller_.textures().drawInBackground();
}

ViewportWidget::~ViewportWidget() {
  if (preparing_.valid()) preparing_.wait();
}

void ViewportWidget::prepareGl(QSize size) {
  if (gl_ || preparing_.valid()) return;
  // The first picture is drawn smaller than the view.
  const double firstScale = renderPixelRatio() * gl::AdaptiveQuality::kFirstFrameScale;
  preparing_ = gl::prepareViewGl(scene::makeSceneEnvironmentInBackground(std::random_device{}()),
                                 (QSizeF(size) * firstScale).toSize());
}

bool ViewportWidget::takeGl() {
  if (gl_) return gl_->renderer != nullptr;
  prepareGl(size());
  if (!ready(preparing_)) return false;
  gl_ = preparing_.get();
  if (!gl_->renderer) {
    qWarning("The 3D view cannot be drawn: %s", gl_->error.c_str());
    unavailable_ = tr("The 3D view cannot be drawn: %1").arg(QString::fromStdString(gl_->error));
    update();
    return false;
  }
  gl_->context->makeCurrent();
  uploadedRevision_ = 0;
  uploadedOutline_ = 0;
  return true;
}

double ViewportWidget::renderPixelRatio() const {
  return std::min(devicePixelRatioF(), kMaxPixelRatio);
}

void ViewportWidget::requestFrame(const char* trigger) {
  redrawPending_ = true;
  if (pendingTrigger_.empty()) pendingTrigger_ = trigger;
  if (frameTimer_.isActive()) return;
  // The window may have moved to a display with another refresh rate since the last start.
  frameTimer_.setInterval(frameIntervalMs(screen()));
  frameTimer_.start();
}

void ViewportWidget::advanceFrame() {
  scene::OrbitControls& controls = controller_.controls();
  const bool cameraMoves = !controls.settled();
  controls.update();
  // Ticking on while the context is made elsewhere notices when it is ready.
  if (!gl_) {
    if (!takeGl() && !gl_) return;
    if (!gl_->renderer) {
      frameTimer_.stop();
      return;
    }
  }
  gl::GlRenderer& renderer = *gl_->renderer;
  if (renderer.texturesArrived()) requestFrame("texture");
  if (!cameraMoves && !redrawPending_) {
    // Ticking on while textures are drawn elsewhere notices when they are ready; a frame not
    // yet handed to the window system may still owe the full one (see afterPresent).
    if (!renderer.texturesWaiting() && drawnTrigger_.empty()) frameTimer_.stop();
    return;
  }
  // One picture at a time: the next is drawn as soon as the last one is on screen.
  if (!drawnTrigger_.empty()) {
    drawOwed_ = true;
    return;
  }
  drawNext();
}

void ViewportWidget::drawNext() {
  redrawPending_ = false;
  if (pendingTrigger_.empty()) pendingTrigger_ = "glide";
  // Drawn now rather than when the window paints: the window system may still be taking the
  // last picture, and the next one is drawn meanwhile. A hidden view (or a minimized window,
  // which gets no paints) draws when it shows.
  if (isVisible() && !window()->isMinimized()) {
    drawFrame();
    update();
  } else {
    drawWanted_ = true;
  }
}

bool ViewportWidget::interacting() const {
  if (!controller_.controls().settled()) return true;
  return controller_.history().batchOpen() && editSettleTimer_.isActive();
}

void ViewportWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  followSize();
}

void ViewportWidget::followSize() {
  requestFrame("resize");
  // A zero-sized area (a collapsed layout) keeps the aspect the camera had.
  if (width() > 0 && height() > 0) {
    scene::resizeCamera(controller_.camera(), width(), height());
  }
  applySidebarViewOffset();
}

void ViewportWidget::setSidebar(QWidget* panel) {
  sidebar_ = panel;
  applySidebarViewOffset();
}

void ViewportWidget::applySidebarViewOffset() {
  std::optional<scene::ScreenRect> covering;
  // Shown is expanded: the panel's visibility follows the expanded state alone.
  if (sidebar_ != nullptr && sidebar_->isVisibleTo(window())) {
    const QPoint topLeft = sidebar_->mapTo(window(), QPoint(0, 0)) - mapTo(window(), QPoint(0, 0));
    covering = scene::ScreenRect{static_cast<double>(topLeft.x()), static_cast<double>(topLeft.y()),
                                 static_cast<double>(sidebar_->width()),
                                 static_cast<double>(sidebar_->height())};
  }
  scene::applySidebarViewOffset(controller_.camera(),
                                {0, 0, static_cast<double>(width()), static_cast<double>(height())},
                                covering);
  requestFrame();
}

void ViewportWidget::paintEvent(QPaintEvent* event) {
  const QSize pixels = (QSizeF(size()) * devicePixelRatioF()).toSize();
  const bool wholeView = event->rect() == rect();
  if (drawWanted_ || frameViewPixels_ != pixels) {
    // The view was resized or shown since the last picture: a paint of the whole view draws
    // one for it now; a partial one (a control above the view repainting) asks for the whole.
    if (wholeView) {
      drawFrame();
    } else {
      update();
    }
  }
  QPainter painter(this);
  if (frame_.isNull()) {
    paintPlaceholder(painter);
    return;
  }
  if (frame_.size() == frameViewPixels_) {
    painter.drawImage(QPointF(0, 0), frame_);
  } else {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(rect()), frame_, QRectF(frame_.rect()));
  }
  if (framePainted_ || !wholeView) return;
  framePainted_ = true;
  // The window system gets the picture when this paint is flushed, before the next event.
  QMetaObject::invokeMethod(this, &ViewportWidget::afterPresent, Qt::QueuedConnection);
}

void ViewportWidget::paintPlaceholder(QPainter& painter) const {
  // The sky's colours, until the first picture (or instead of it, with the reason).
  QLinearGradient sky(0, 0, 0, height());
  sky.setColorAt(0, QColor(0x4a, 0x7d, 0xb5));
  sky.setColorAt(1, QColor(0xa9, 0xc6, 0xe0));
  painter.fillRect(rect(), sky);
  if (unavailable_.isEmpty()) return;
  // Centred in the part of the view the sidebar leaves uncovered.
  QRect uncovered = rect();
  if (sidebar_ != nullptr && sidebar_->isVisibleTo(window())) {
    const QPoint right =
        sidebar_->mapTo(window(), QPoint(sidebar_->width(), 0)) - mapTo(window(), QPoint(0, 0));
    uncovered.setLeft(std::clamp(right.x(), 0, width()));
  }
  constexpr int kMaxTextWidth = 420;
  QRect text = uncovered.adjusted(24, 24, -24, -24);
  if (text.width() > kMaxTextWidth) {
    text.setLeft(text.center().x() - kMaxTextWidth / 2);
    text.setWidth(kMaxTextWidth);
  }
  painter.setPen(Qt::white);
  painter.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, unavailable_);
}

void ViewportWidget::drawFrame() {
  if (width() <= 0 || height() <= 0 || !takeGl()) return;
  gl::GlRenderer& renderer = *gl_->renderer;
  // Other parts of the program (plans, exports) draw in contexts of their own.
  gl_->context->makeCurrent();
  if (uploadedRevision_ != controller_.modelRevision()) {
    renderer.setModel(controller_.meshes());
    uploadedRevision_ = controller_.modelRevision();
  }
  if (uploadedOutline_ != controller_.outlineRevision()) {
    renderer.setWideLines(controller_.selectionOutline(), selection::kSelectionOutlineColor,
                          selection::kSelectionOutlineWidth);
    uploadedOutline_ = controller_.outlineRevision();
  }
  frameStartedAt_ = Clock::now();
  redrawPending_ = false;  // this frame answers every request so far
  drawWanted_ = false;
  // The first frames, drawn before the textures are, stand in for the full one that follows;
  // the very first one is drawn as cheaply as it can be.
  drawnQuality_ = framesDrawn_ == 0 ? gl::AdaptiveQuality::first()
                                    : quality_.next(interacting() || renderer.texturesWaiting());
  drawnTrigger_ = pendingTrigger_.empty() ? "expose" : pendingTrigger_;
  pendingTrigger_.clear();
  const auto pixels = [this](double ratio) {
    return QSize(std::max(1, static_cast<int>(std::lround(width() * ratio))),
                 std::max(1, static_cast<int>(std::lround(height() * ratio))));
  };
  const double fullRatio = devicePixelRatioF();
  gl_->drawPicture(controller_.meshes(), controller_.camera(),
                   pixels(renderPixelRatio() * drawnQuality_.resolutionScale), drawnQuality_,
                   frame_);
  frameViewPixels_ = pixels(fullRatio);
  frame_.setDevicePixelRatio(fullRatio);
  ++framesDrawn_;
  framePainted_ = false;
}

void ViewportWidget::afterPresent() {
  if (drawnTrigger_.empty()) return;  // nothing of ours was drawn
  const double frameMs = millisecondsSince(frameStartedAt_);
  quality_.recordFrame(drawnQuality_, frameMs);
  // A cheap frame drawn while the motion was ending still owes the full one.
  if (!drawnQuality_.isFull() && !interacting()) requestFrame("settle");
  if (logFrames_) {
    const double sinceStart = gl::millisecondsSinceProcessStart();
    if (!framePresentedOnce_) std::fprintf(stderr, "%s\n", gl::firstFrameLine(sinceStart).c_str());
    std::fprintf(stderr, "%s\n",
                 gl::presentedFrameLine(sinceStart, frameMs, drawnTrigger_, describe(drawnQuality_))
                     .c_str());
  }
  framePresentedOnce_ = true;
  drawnTrigger_.clear();
  emit framePresented();
  if (drawOwed_) {
    drawOwed_ = false;
    drawNext();
  }
}

bool ViewportWidget::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
      // Accepting every touch keeps Qt from also turning it into mouse events.
      if (input_.touch(static_cast<const QTouchEvent&>(*event), height())) requestFrame("orbit");
      event->accept();
      return true;
    default:
      return QWidget::event(event);
  }
}

void ViewportWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressAt_ = event->position();
  if (input_.press(*event)) event->accept();
}

void ViewportWidget::mouseMoveEvent(QMouseEvent* event) {
  if (input_.move(*event, height())) requestFrame("orbit");
}

void ViewportWidget::mouseReleaseEvent(QMouseEvent* event) {
  input_.release(*event);
  if (event->button() != Qt::LeftButton || !pressAt_) return;
  const QPointF press = *pressAt_;
  const QPointF release = event->position();
  pressAt_.reset();
  if (!selection::isClick(press.x(), press.y(), release.x(), release.y())) return;
  const selection::ViewPoint ndc =
      selection::viewToNdc(release.x(), release.y(), 0, 0, width(), height());
  controller_.pickAt(ndc.x, ndc.y);
}

void ViewportWidget::wheelEvent(QWheelEvent* event) {
  if (!input_.wheel(*event)) return;
  event->accept();
  requestFrame("orbit");
}

}  // namespace tindrel::ui
