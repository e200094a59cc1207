#include "ui/viewport_widget.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QScreen>
#include <QSurfaceFormat>
#include <QWheelEvent>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "ui/design_session.h"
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

}  // namespace

ViewportWidget::ViewportWidget(DesignSession& session, QWidget* parent)
    : QOpenGLWidget(parent), session_(session) {
  setObjectName("viewport");
  setFormat(coreProfileFormat());
  setMinimumSize(1, 1);
  // Redraw once per display refresh for the life of the widget; nothing redraws on demand.
  const QScreen* display = screen();
  const double refresh = display != nullptr ? display->refreshRate() : 0;
  frameTimer_.setInterval(refresh >= 1 ? static_cast<int>(1000 / refresh) : kFallbackFrameMs);
  frameTimer_.setTimerType(Qt::PreciseTimer);
  connect(&frameTimer_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
  frameTimer_.start();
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

void ViewportWidget::initializeGL() {
  if (const auto reason = viewport::GlRenderer::unsupportedReason()) {
    qWarning("The 3D view cannot be drawn: %s", reason->c_str());
    return;
  }
  std::random_device seed;
  std::mt19937 rng(seed());
  renderer_ = std::make_unique<viewport::GlRenderer>(viewport::makeSceneEnvironment(rng));
  uploadedRevision_ = 0;
  // The widget's context goes away with its top-level window; free the GL objects first.
  connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &ViewportWidget::releaseGl,
          Qt::UniqueConnection);
  addLogoWhenRead();
}

// The grass is usable at once; the logo is read after start-up and drawn into it, and the
// renderer notices the texture's new version at the next frame.
void ViewportWidget::addLogoWhenRead() {
  QTimer::singleShot(0, this, [this] {
    if (!renderer_) return;
    const QImage logo = viewport::loadGrassLogo();
    if (!logo.isNull()) viewport::drawLogoOverlay(*renderer_->environment().ground, logo);
  });
}

void ViewportWidget::resizeEvent(QResizeEvent* event) {
  QOpenGLWidget::resizeEvent(event);
  if (width() == 0 || height() == 0) return;
  viewport::resizeCamera(session_.camera(), width(), height());
  applySidebarViewOffset();
}

void ViewportWidget::resizeGL(int, int) {}

void ViewportWidget::applySidebarViewOffset() {
  // The customize panel arrives with the workspace layout; until then nothing covers the view.
  viewport::applySidebarViewOffset(
      session_.camera(), {0, 0, static_cast<double>(width()), static_cast<double>(height())},
      std::nullopt);
}

void ViewportWidget::paintGL() {
  if (!renderer_) return;
  if (uploadedRevision_ != session_.modelRevision()) {
    renderer_->setModel(session_.meshes());
    uploadedRevision_ = session_.modelRevision();
  }
  const double ratio = renderPixelRatio();
  const int drawWidth = std::max(1, static_cast<int>(std::lround(width() * ratio)));
  const int drawHeight = std::max(1, static_cast<int>(std::lround(height() * ratio)));
  target_.resize(drawWidth, drawHeight);
  renderer_->draw(session_.meshes(), session_.camera(), drawWidth, drawHeight,
                  target_.framebuffer());
  const double fullRatio = devicePixelRatioF();
  target_.resolveTo(defaultFramebufferObject(),
                    std::max(1, static_cast<int>(std::lround(width() * fullRatio))),
                    std::max(1, static_cast<int>(std::lround(height() * fullRatio))));
}

// A minimal orbit until the full orbit controls are wired in: primary drag turns about the
// target (a drag across the full height is 360°), the wheel dollies.
void ViewportWidget::mousePressEvent(QMouseEvent* event) {
  lastPointer_ = event->position().toPoint();
}

void ViewportWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton) || height() == 0) return;
  const QPoint now = event->position().toPoint();
  const QPoint delta = now - lastPointer_;
  lastPointer_ = now;
  viewport::Camera& camera = session_.camera();
  const viewport::Vec3 offset = camera.position - camera.target;
  const double radius = viewport::length(offset);
  if (radius == 0) return;
  const double turn = 2 * std::numbers::pi / height();
  const double azimuth = std::atan2(offset.y, offset.x) - delta.x() * turn;
  const double polar =
      std::clamp(std::acos(std::clamp(offset.z / radius, -1.0, 1.0)) - delta.y() * turn, 1e-6,
                 std::numbers::pi - 1e-6);
  camera.position = camera.target + viewport::Vec3{radius * std::sin(polar) * std::cos(azimuth),
                                                   radius * std::sin(polar) * std::sin(azimuth),
                                                   radius * std::cos(polar)};
}

void ViewportWidget::wheelEvent(QWheelEvent* event) {
  // One wheel notch (120 eighths of a degree) counts as 100 pixels.
  const double deltaPixels = event->angleDelta().y() / 120.0 * 100;
  if (deltaPixels == 0) return;
  const double factor = std::pow(0.95, std::abs(deltaPixels) / 100);
  viewport::Camera& camera = session_.camera();
  const double scale = deltaPixels > 0 ? factor : 1 / factor;
  camera.position = camera.target + (camera.position - camera.target) * scale;
  event->accept();
}

}  // namespace tindrel::ui
