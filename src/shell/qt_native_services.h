#pragma once
// The native services on Qt: message boxes modal to the window, a progress dialog, and a
// restart through a detached process.
#include <QPointer>
#include <QProgressDialog>
#include <QWidget>

#include "shell/native_services.h"

namespace tindrel::shell {

class QtNativeServices : public NativeServices {
 public:
  // `executablePath` is read once at start: after an update replaced the file, the running
  // process can no longer find its own path.
  QtNativeServices(QWidget& window, QString executablePath);
  ~QtNativeServices() override;

  void ask(const QString& message, const AskOptions& options,
           std::function<void(bool)> answered) override;
  void message(const QString& message, const QString& title, MessageKind kind,
               const QStringList& buttons, std::function<void(QString)> pressed) override;
  void downloadProgress(qint64 received, qint64 total) override;
  void downloadEnded() override;
  bool relaunch() override;
  void exit(int code) override;

 private:
  QWidget& window_;
  QString executablePath_;
  QPointer<QProgressDialog> progress_;
};

}  // namespace tindrel::shell
