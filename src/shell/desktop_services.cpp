#include "shell/desktop_services.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "shell/app_identity.h"
#include "shell/build_settings.h"

// Outside any namespace, as the resource macro requires.
static void loadIconResources() {
  Q_INIT_RESOURCE(icons);
}

namespace tindrel::shell {

namespace {

QIcon applicationIcon() {
  loadIconResources();
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128, 256, 512})
    icon.addFile(QStringLiteral(":/icons/tindrel-%1.png").arg(size), QSize(size, size));
  return icon;
}

UpdaterSettings releaseUpdates(const QString& executablePath) {
  UpdaterSettings settings;
  settings.endpoint = QUrl(buildSettings().updateEndpoint);
  settings.pubkey = buildSettings().updatePublicKey;
  settings.currentVersion = kAppVersion;
  settings.target = platformTarget();
  settings.executablePath = executablePath;
  return settings;
}

}  // namespace

DesktopServices::DesktopServices(QWidget& window)
    : native_(window, QCoreApplication::applicationFilePath()),
      updater_(releaseUpdates(QCoreApplication::applicationFilePath())),
      updateFlow_(updater_, native_) {
  QGuiApplication::setDesktopFileName(kAppIdentifier);
  const QIcon icon = applicationIcon();
  QApplication::setWindowIcon(icon);
  window.setWindowIcon(icon);
  QTimer::singleShot(0, &updateFlow_, &UpdateFlow::run);
}

}  // namespace tindrel::shell
