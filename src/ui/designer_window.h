#pragma once
// The designer's one window: "Tindrel", 1400 × 900, at least 900 × 600, filled by the 3D view.
#include <QMainWindow>

#include "ui/viewport_widget.h"

namespace tindrel::ui {

class DesignController;

class DesignerWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kWidth = 1400;
  static constexpr int kHeight = 900;
  static constexpr int kMinimumWidth = 900;
  static constexpr int kMinimumHeight = 600;

  explicit DesignerWindow(DesignController& controller, QWidget* parent = nullptr);

  ViewportWidget& viewport() { return viewport_; }

 private:
  DesignController& controller_;
  // A member rather than a heap child: it is destroyed before the window and leaves the
  // window's children as it goes, so nothing deletes it twice.
  ViewportWidget viewport_;
};

}  // namespace tindrel::ui
