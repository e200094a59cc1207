#include "designer.h"

#include <QApplication>
#include <QSurfaceFormat>

#include "analytics/usage_event_sink.h"
#include "model/working_snapshot.h"
#include "shell/desktop_services.h"
#include "shell/settings_store.h"
#include "ui/customize_panel_content.h"
#include "ui/design_controller.h"
#include "ui/designer_window.h"

namespace tindrel::app {

namespace {

// The controller needs its event sink before the window exists, and the desktop services
// (which own the analytics client) need the window: the controller sends through this relay,
// which the services join as soon as they exist. Nothing is sent before that.
class EventRelay : public analytics::UsageEventSink {
 public:
  void connectTo(analytics::UsageEventSink& target) { target_ = &target; }
  void trackEvent(const std::string& event, const nlohmann::json& properties) override {
    if (target_ != nullptr) target_->trackEvent(event, properties);
  }

 private:
  analytics::UsageEventSink* target_ = nullptr;
};

}  // namespace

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

  // A snapshot that cannot be read would otherwise be overwritten by the next periodic
  // write; it is kept under its own key instead, and the designer starts from the defaults.
  shell::SettingsStore store;
  if (const auto warning = model::setAsideUnreadableWorkingShed(store)) {
    qWarning("%s", warning->c_str());
  }

  // The controller holds the live record (a copy of DEFAULTS) and the camera; the window
  // brings the view and starts its frame loop. Then the start-up parameters and the first
  // rebuild.
  EventRelay events;
  ui::DesignController controller(events);
  ui::DesignerWindow window(controller);
  shell::DesktopServices desktop(window);
  events.connectTo(desktop.usageEvents());
  ui::CustomizePanelContent customize(window, controller, store);
  controller.start(params);
  window.show();
  return application.exec();
}

}  // namespace tindrel::app
