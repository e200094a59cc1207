#include "designer.h"

#include <QApplication>
#include <QPushButton>
#include <random>
#include <sstream>

#include "analytics/usage_event_sink.h"
#include "design_input.h"
#include "model/config_ops.h"
#include "model/working_snapshot.h"
#include "shell/desktop_services.h"
#include "shell/settings_store.h"
#include "ui/customize/customize_panel_content.h"
#include "ui/design/design_controller.h"
#include "ui/designs/design_file_actions.h"
#include "ui/designs/designs_dropdown.h"
#include "ui/designs/designs_session.h"
#include "ui/designs/export_actions.h"
#include "ui/workspace/designer_window.h"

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

// Design files are read exactly as the command line reads them (merged over the defaults,
// the same limits and messages); warnings about single values go to the log.
std::optional<model::ShedConfig> loadDesignFileLogged(const QString& path, QString& error) {
  std::ostringstream warnings;
  std::string message;
  auto record = loadDesignFile(path.toStdString(), message, warnings);
  std::istringstream lines(warnings.str());
  for (std::string line; std::getline(lines, line);) qWarning("%s", line.c_str());
  if (!record) error = QString::fromStdString(message);
  return record;
}

}  // namespace

int runDesigner(int argc, char** argv, const DesignerOptions& options) {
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
  // brings the view and starts its frame loop.
  EventRelay events;
  ui::DesignController controller(events);
  ui::DesignerWindow window(controller);
  // The periodic refreshers: name bar, summary, overlay, units, and the working snapshot.
  ui::CustomizePanelContent customize(window, controller, store);
  std::mt19937_64 random{std::random_device{}()};
  ui::DesignsSession designs(window, controller, store, customize.nameBar(),
                             [&random] { return random(); });
  customize.setDesignsManager(&designs.manager());
  controller.setDesignsManager(&designs.manager());
  ui::DesignFileActions files(window, controller, store, designs.manager(), loadDesignFileLogged);
  ui::DesignsDropdown& list = designs.dropdown();
  QObject::connect(&list, &ui::DesignsDropdown::openFileRequested, &files,
                   &ui::DesignFileActions::openFile);
  QObject::connect(&list, &ui::DesignsDropdown::saveFileRequested, &files,
                   &ui::DesignFileActions::saveFileAs);
  QObject::connect(&list, &ui::DesignsDropdown::recentFileChosen, &files,
                   &ui::DesignFileActions::openPath);
  // What a builder takes to the site: the drawings, in the units chosen, and the 3D model.
  QObject::connect(list.addAction(QStringLiteral("Print plans…"), QStringLiteral("print-plans")),
                   &QPushButton::clicked, &window,
                   [&] { ui::printPlans(&window, controller, customize.units()); });
  QObject::connect(
      list.addAction(QStringLiteral("Export 3D model…"), QStringLiteral("export-model")),
      &QPushButton::clicked, &window, [&] { ui::exportModel(&window, controller); });

  // The update check is queued; analytics start and "app_opened" is sent (first_open from
  // `_sf_seen`).
  shell::DesktopServices desktop(window);
  events.connectTo(desktop.usageEvents());

  // The start-up parameters; without any, the design left last time comes back. Then the
  // saved designs list, and the first rebuild.
  const model::StartupParams& params = options.params;
  const bool resume = !params.config && !params.templateId && !options.designFile;
  controller.start(params, [&] {
    if (resume) {
      const auto working = model::loadWorkingShed(store);
      if (working && working->config.is_object() && !working->config.empty()) {
        model::replaceConfig(controller.currentConfig(), working->config);
      }
    }
    designs.manager().refreshDesignsList();
  });
  window.show();
  if (options.designFile) files.openPath(QString::fromStdString(*options.designFile));
  return application.exec();
}

}  // namespace tindrel::app
