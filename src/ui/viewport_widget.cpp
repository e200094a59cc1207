#include "ui/viewport_widget.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QResizeEvent>
#include <QScreen>
#include <QSurfaceFormat>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWindow>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "selection/selection.h"
#include "selection/selection_outline.h"
#include "ui/design_controller.h"
#include "viewport/environment_textures.h"
#include "viewport/frame_timing.h"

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

std::string describe(const viewport::FrameQuality& quality) {
  if (quality.isFull()) return "full";
  return "cheap " + std::to_string(std::lround(quality.resolutionScale * 100)) + "%";
}

QSurfaceFormat coreProfileFormat() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  return format;
}

int frameIntervalMs(const QScreen* display) {
  const double refresh = display != nullptr ? display->refreshRate() : 0;
  return refresh >= 1 ? std::max(1, static_cast<int>(std::lround(1000 / refresh)))
                      : kFallbackFrameMs;
}

}  // namespace

ViewportWidget::ViewportWidget(DesignController& controller, QWidget* parent)
    : QOpenGLWidget(parent), controller_(controller), input_(controller.controls()) {
  setObjectName("viewport");
  setFormat(coreProfileFormat());
  setAttribute(Qt::WA_AcceptTouchEvents);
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
  logFrames_ = viewport::FrameTiming::requested();
  // The window shows the shed first and its textures as they are drawn.
  controller_.textures().drawInBackground();
  connect(this, &QOpenGLWidget::frameSwapped, this, &ViewportWidget::framePresented);
}

ViewportWidget::~ViewportWidget() {
  releaseGl();
  // The base class destroys the context after this part of the object is gone.
  if (context() != nullptr) disconnect(context(), nullptr, this, nullptr);
}

void ViewportWidget::releaseGl() {
  if (!renderer_) return;
  makeCurrent();
  renderer_.reset();
  target_ = viewport::MultisampleTarget();
  cheapTarget_ = viewport::MultisampleTarget(0);
  doneCurrent();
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
  viewport::OrbitControls& controls = controller_.controls();
  const bool cameraMoves = !controls.settled();
  controls.update();
  if (renderer_ && renderer_->texturesArrived()) requestFrame("texture");
  if (!cameraMoves && !redrawPending_) {
    // Ticking on while textures are drawn elsewhere notices when they are ready.
    if (!renderer_ || !renderer_->texturesWaiting()) frameTimer_.stop();
    return;
  }
  redrawPending_ = false;
  if (pendingTrigger_.empty()) pendingTrigger_ = "glide";
  update();
}

bool ViewportWidget::interacting() const {
  if (!controller_.controls().settled()) return true;
  return controller_.history().batchOpen() && editSettleTimer_.isActive();
}

void ViewportWidget::initializeGL() {
  if (const auto reason = viewport::GlRenderer::unsupportedReason()) {
    qWarning("The 3D view cannot be drawn: %s", reason->c_str());
    return;
  }
  renderer_ = std::make_unique<viewport::GlRenderer>(
      viewport::makeSceneEnvironmentInBackground(std::random_device{}()));
  uploadedRevision_ = 0;
  uploadedOutline_ = 0;
  // The widget's context goes away with its top-level window; free the GL objects first.
  connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &ViewportWidget::releaseGl,
          Qt::UniqueConnection);
  requestFrame("start");
}

void ViewportWidget::resizeEvent(QResizeEvent* event) {
  QOpenGLWidget::resizeEvent(event);
  followSize();
}

void ViewportWidget::followSize() {
  requestFrame("resize");
  // A zero-sized area (a collapsed layout) keeps the aspect the camera had.
  if (width() > 0 && height() > 0) {
    viewport::resizeCamera(controller_.camera(), width(), height());
  }
  applySidebarViewOffset();
}

void ViewportWidget::resizeGL(int, int) {}

void ViewportWidget::setSidebar(QWidget* panel) {
  sidebar_ = panel;
  applySidebarViewOffset();
}

void ViewportWidget::applySidebarViewOffset() {
  std::optional<viewport::ScreenRect> covering;
  // Shown is expanded: the panel's visibility follows the expanded state alone.
  if (sidebar_ != nullptr && sidebar_->isVisibleTo(window())) {
    const QPoint topLeft = sidebar_->mapTo(window(), QPoint(0, 0)) - mapTo(window(), QPoint(0, 0));
    covering = viewport::ScreenRect{
        static_cast<double>(topLeft.x()), static_cast<double>(topLeft.y()),
        static_cast<double>(sidebar_->width()), static_cast<double>(sidebar_->height())};
  }
  viewport::applySidebarViewOffset(
      controller_.camera(), {0, 0, static_cast<double>(width()), static_cast<double>(height())},
      covering);
  requestFrame();
}

void ViewportWidget::paintGL() {
  if (!renderer_ || width() <= 0 || height() <= 0) return;
  // Qt also paints while the window is being shown, before it is on screen; that picture
  // would be thrown away, and the first one seen would wait for it.
  const QWindow* shown = window()->windowHandle();
  if (shown == nullptr || !shown->isExposed()) return;
  if (uploadedRevision_ != controller_.modelRevision()) {
    renderer_->setModel(controller_.meshes());
    uploadedRevision_ = controller_.modelRevision();
  }
  if (uploadedOutline_ != controller_.outlineRevision()) {
    renderer_->setWideLines(controller_.selectionOutline(), selection::kSelectionOutlineColor,
                            selection::kSelectionOutlineWidth);
    uploadedOutline_ = controller_.outlineRevision();
  }
  frameStartedAt_ = Clock::now();
  redrawPending_ = false;  // this frame answers every request so far
  // The first frames, drawn before the textures are, stand in for the full one that follows.
  const bool provisional = framesDrawn_ == 0 || renderer_->texturesWaiting();
  drawnQuality_ = quality_.next(interacting() || provisional);
  drawnTrigger_ = pendingTrigger_.empty() ? "expose" : pendingTrigger_;
  pendingTrigger_.clear();
  viewport::MultisampleTarget& target = drawnQuality_.multisample ? target_ : cheapTarget_;
  const double ratio = renderPixelRatio() * drawnQuality_.resolutionScale;
  const int drawWidth = std::max(1, static_cast<int>(std::lround(width() * ratio)));
  const int drawHeight = std::max(1, static_cast<int>(std::lround(height() * ratio)));
  target.resize(drawWidth, drawHeight);
  renderer_->draw(controller_.meshes(), controller_.camera(), drawWidth, drawHeight,
                  target.framebuffer(), drawnQuality_);
  const double fullRatio = devicePixelRatioF();
  target.resolveTo(defaultFramebufferObject(),
                   std::max(1, static_cast<int>(std::lround(width() * fullRatio))),
                   std::max(1, static_cast<int>(std::lround(height() * fullRatio))));
  ++framesDrawn_;
}

void ViewportWidget::framePresented() {
  if (drawnTrigger_.empty()) return;  // nothing of ours was drawn
  const double frameMs = millisecondsSince(frameStartedAt_);
  quality_.recordFrame(drawnQuality_, frameMs);
  // A cheap frame drawn while the motion was ending still owes the full one.
  if (!drawnQuality_.isFull() && !interacting()) requestFrame("settle");
  if (logFrames_) {
    const double sinceStart = viewport::millisecondsSinceProcessStart();
    if (!framePresentedOnce_)
      std::fprintf(stderr, "%s\n", viewport::firstFrameLine(sinceStart).c_str());
    std::fprintf(
        stderr, "%s\n",
        viewport::presentedFrameLine(sinceStart, frameMs, drawnTrigger_, describe(drawnQuality_))
            .c_str());
  }
  framePresentedOnce_ = true;
  drawnTrigger_.clear();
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
      return QOpenGLWidget::event(event);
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
