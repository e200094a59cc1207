#pragma once
// The desktop around the designer: the window's identity and icon, and the update offered
// once after start. The designer creates one beside its window and keeps it for the run.
#include <QWidget>

#include "shell/qt_native_services.h"
#include "shell/update_flow.h"
#include "shell/updater.h"

namespace tindrel::shell {

class DesktopServices {
 public:
  // Call once the window exists, before the designer's start-up parameters are applied; the
  // update check is queued to run after the start-up sequence.
  explicit DesktopServices(QWidget& window);

 private:
  QtNativeServices native_;
  Updater updater_;
  UpdateFlow updateFlow_;
};

}  // namespace tindrel::shell
