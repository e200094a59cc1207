#include "ui/designer_window.h"

#include "ui/design_session.h"

namespace tindrel::ui {

DesignerWindow::DesignerWindow(DesignSession& session, QWidget* parent)
    : QMainWindow(parent), session_(session), viewport_(session, this) {
  setObjectName("main");
  setWindowTitle(QStringLiteral("Tindrel"));
  resize(kWidth, kHeight);
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  setCentralWidget(&viewport_);
  session_.applySidebarViewOffset = [this] { viewport_.applySidebarViewOffset(); };
}

DesignerWindow::~DesignerWindow() {
  session_.applySidebarViewOffset = nullptr;
}

}  // namespace tindrel::ui
