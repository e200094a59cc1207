#include "ui/viewport_widget.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QResizeEvent>
#include <QScreen>
#include <QSurfaceFormat>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <random>

#include "selection/selection.h"
#include "selection/selection_outline.h"
#include "ui/design_controller.h"
#include "viewport/environment_textures.h"

namespace tindrel::ui {

namespace {

constexpr double kMaxPixelRatio = 2;
constexpr int kFallbackFrameMs = 16;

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
  connect(&controller_, &DesignController::pictureChanged, this, &ViewportWidget::requestFrame);
  // The rebuild re-aimed the camera; the offset is applied to the new projection.
  connect(&controller_, &DesignController::rebuilt, this, [this] {
    applySidebarViewOffset();
    requestFrame();
  });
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
  doneCurrent();
}

double ViewportWidget::renderPixelRatio() const {
  return std::min(devicePixelRatioF(), kMaxPixelRatio);
}

void ViewportWidget::requestFrame() {
  redrawPending_ = true;
  if (frameTimer_.isActive()) return;
  // The window may have moved to a display with another refresh rate since the last start.
  frameTimer_.setInterval(frameIntervalMs(screen()));
  frameTimer_.start();
}

void ViewportWidget::advanceFrame() {
  viewport::OrbitControls& controls = controller_.controls();
  const bool cameraMoves = !controls.settled();
  controls.update();
  if (!cameraMoves && !redrawPending_) {
    frameTimer_.stop();
    return;
  }
  redrawPending_ = false;
  update();
}

void ViewportWidget::initializeGL() {
  if (const auto reason = viewport::GlRenderer::unsupportedReason()) {
    qWarning("The 3D view cannot be drawn: %s", reason->c_str());
    return;
  }
  std::random_device seed;
  std::mt19937 rng(seed());
  renderer_ = std::make_unique<viewport::GlRenderer>(viewport::makeSceneEnvironment(rng));
  uploadedRevision_ = 0;
  uploadedOutline_ = 0;
  // The widget's context goes away with its top-level window; free the GL objects first.
  connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &ViewportWidget::releaseGl,
          Qt::UniqueConnection);
  addLogoWhenRead();
  requestFrame();
}

// The grass is usable at once; the logo is read after start-up and drawn into it, and the
// renderer notices the texture's new version at the next frame.
void ViewportWidget::addLogoWhenRead() {
  QTimer::singleShot(0, this, [this] {
    if (!renderer_) return;
    const QImage logo = viewport::loadGrassLogo();
    if (logo.isNull()) return;
    viewport::drawLogoOverlay(*renderer_->environment().ground, logo);
    requestFrame();
  });
}

void ViewportWidget::resizeEvent(QResizeEvent* event) {
  QOpenGLWidget::resizeEvent(event);
  followSize();
}

void ViewportWidget::followSize() {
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
  if (uploadedRevision_ != controller_.modelRevision()) {
    renderer_->setModel(controller_.meshes());
    uploadedRevision_ = controller_.modelRevision();
  }
  if (uploadedOutline_ != controller_.outlineRevision()) {
    renderer_->setWideLines(controller_.selectionOutline(), selection::kSelectionOutlineColor,
                            selection::kSelectionOutlineWidth);
    uploadedOutline_ = controller_.outlineRevision();
  }
  const double ratio = renderPixelRatio();
  const int drawWidth = std::max(1, static_cast<int>(std::lround(width() * ratio)));
  const int drawHeight = std::max(1, static_cast<int>(std::lround(height() * ratio)));
  target_.resize(drawWidth, drawHeight);
  renderer_->draw(controller_.meshes(), controller_.camera(), drawWidth, drawHeight,
                  target_.framebuffer());
  const double fullRatio = devicePixelRatioF();
  target_.resolveTo(defaultFramebufferObject(),
                    std::max(1, static_cast<int>(std::lround(width() * fullRatio))),
                    std::max(1, static_cast<int>(std::lround(height() * fullRatio))));
  ++framesDrawn_;
}

bool ViewportWidget::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
      // Accepting every touch keeps Qt from also turning it into mouse events.
      if (input_.touch(static_cast<const QTouchEvent&>(*event), height())) requestFrame();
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
  if (input_.move(*event, height())) requestFrame();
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
  requestFrame();
}

}  // namespace tindrel::ui
