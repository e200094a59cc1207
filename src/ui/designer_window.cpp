#include "ui/designer_window.h"

#include "ui/design_controller.h"

namespace tindrel::ui {

DesignerWindow::DesignerWindow(DesignController& controller, QWidget* parent)
    : QMainWindow(parent), controller_(controller), viewport_(controller, this) {
  setObjectName("main");
  setWindowTitle(QStringLiteral("Tindrel"));
  resize(kWidth, kHeight);
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  setCentralWidget(&viewport_);
}

}  // namespace tindrel::ui
