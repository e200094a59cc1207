#include "shell/update_flow.h"

#include <QDebug>
#include <QTimer>

namespace tindrel::shell {

UpdateFlow::UpdateFlow(Updater& updater, NativeServices& services, QObject* parent)
    : QObject(parent), updater_(updater), services_(services) {}

QString UpdateFlow::question(const QString& version) {
  return QStringLiteral("Tindrel %1 is available.\n\nInstall now and restart?").arg(version);
}

void UpdateFlow::run() {
  // Without an endpoint and a key this build has no updates: no request at all.
  if (!updater_.configured()) {
    QTimer::singleShot(0, this, &UpdateFlow::finished);
    return;
  }
  updater_.check(
      [this](std::optional<UpdateDescriptor> update) {
        if (!update || !update->available) {
          emit finished();
          return;
        }
        ask(*update);
      },
      [this](const QString& error) { fail(error); });
}

void UpdateFlow::ask(const UpdateDescriptor& update) {
  AskOptions options;
  options.title = QStringLiteral("Update available");
  options.kind = MessageKind::Info;
  options.okLabel = QStringLiteral("Update");
  options.cancelLabel = QStringLiteral("Later");
  services_.ask(question(QString::fromStdString(update.version)), options,
                [this, update](bool accepted) {
                  if (!accepted) {
                    emit finished();
                    return;
                  }
                  install(update);
                });
}

void UpdateFlow::install(const UpdateDescriptor& update) {
  updater_.downloadAndInstall(
      update,
      [this](qint64 received, qint64 total) { services_.downloadProgress(received, total); },
      [this] {
        services_.downloadEnded();
        if (!services_.relaunch())
          fail(QStringLiteral("the new version could not be started"));
        else
          emit finished();
      },
      [this](const QString& error) {
        services_.downloadEnded();
        fail(error);
      });
}

void UpdateFlow::fail(const QString& error) {
  qWarning().noquote() << "Updater check failed:" << error;
  emit finished();
}

}  // namespace tindrel::shell
