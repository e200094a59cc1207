#include "designer.h"

#include <QApplication>
#include <QSurfaceFormat>

#include "analytics/logging_event_sink.h"
#include "ui/design_controller.h"
#include "ui/designer_window.h"

namespace tindrel::app {

int runDesigner(int argc, char** argv, const model::StartupParams& params) {
  // Before the application exists, so every GL context it makes is 3.3 core.
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  QSurfaceFormat::setDefaultFormat(format);

  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tindrel"));
  QApplication::setApplicationVersion(QStringLiteral(TINDREL_VERSION));
  QApplication::setOrganizationDomain(QStringLiteral("com.tindrel.app"));

  // The controller holds the live record (a copy of DEFAULTS) and the camera; the window
  // brings the view and starts its frame loop. Then the start-up parameters and the first
  // rebuild.
  analytics::LoggingEventSink events;
  ui::DesignController controller(events);
  ui::DesignerWindow window(controller);
  controller.start(params);
  window.show();
  return application.exec();
}

}  // namespace tindrel::app
