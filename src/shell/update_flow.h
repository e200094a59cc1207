#pragma once
// Offers a newer release once after start: check, ask "Update" or "Later", download and
// install the signed release, restart. Any failure ends in one "Updater check failed:"
// warning in the log; the user sees nothing and the designer runs on unchanged.
#include <QObject>
#include <QString>

#include "shell/native_services.h"
#include "shell/updater.h"

namespace tindrel::shell {

class UpdateFlow : public QObject {
  Q_OBJECT

 public:
  UpdateFlow(Updater& updater, NativeServices& services, QObject* parent = nullptr);

  // Returns at once; the flow goes on as answers arrive and emits `finished` at its end,
  // never from within this call.
  void run();

  static QString question(const QString& version);

 signals:
  void finished();

 private:
  void ask(const UpdateDescriptor& update);
  void install(const UpdateDescriptor& update);
  void fail(const QString& error);

  Updater& updater_;
  NativeServices& services_;
};

}  // namespace tindrel::shell
