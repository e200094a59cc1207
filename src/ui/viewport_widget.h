#pragma once
// The 3D view inside the window: hosts the renderer in a QOpenGLWidget and redraws on a frame
// timer for the life of the window.
// clang-format off
// The renderer's headers bring libepoxy, which must come before Qt's OpenGL headers.
#include "viewport/gl_renderer.h"
#include "viewport/render_target.h"
// clang-format on

#include <QOpenGLWidget>
#include <QPoint>
#include <QTimer>
#include <cstdint>
#include <memory>

namespace tindrel::ui {

class DesignSession;

class ViewportWidget : public QOpenGLWidget {
  Q_OBJECT

 public:
  explicit ViewportWidget(DesignSession& session, QWidget* parent = nullptr);
  ~ViewportWidget() override;

  // Logical pixels per drawn pixel, capped at 2 to bound the drawing cost.
  double renderPixelRatio() const;
  // Re-applies the sidebar view offset from the current geometry (no panel yet: none).
  void applySidebarViewOffset();

 protected:
  void initializeGL() override;
  void resizeGL(int width, int height) override;
  void paintGL() override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void addLogoWhenRead();
  void releaseGl();

  DesignSession& session_;
  std::unique_ptr<viewport::GlRenderer> renderer_;
  viewport::MultisampleTarget target_;
  std::uint64_t uploadedRevision_ = 0;
  QTimer frameTimer_;
  QPoint lastPointer_;
};

}  // namespace tindrel::ui
