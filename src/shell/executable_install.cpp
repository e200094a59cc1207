#include "shell/executable_install.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace tindrel::shell {

QString replaceExecutable(const QByteArray& contents, const QString& executablePath) {
  const QFileInfo target(executablePath);
  const QString folder = target.absolutePath();
  QTemporaryFile staged(folder + QStringLiteral("/.") + target.fileName() +
                        QStringLiteral(".update-XXXXXX"));
  if (!QFileInfo(folder).isWritable() || !staged.open())
    return QStringLiteral("cannot write to %1 (installed by a system package?)").arg(folder);
  if (staged.write(contents) != contents.size() || !staged.flush())
    return QStringLiteral("cannot write the update to %1: %2").arg(folder, staged.errorString());
#ifdef Q_OS_UNIX
  if (::fsync(staged.handle()) != 0)
    return QStringLiteral("cannot flush the update to disk in %1").arg(folder);
#endif
  constexpr auto kExecutable = QFileDevice::ExeOwner | QFileDevice::ExeUser;
  const auto permissions = target.exists() ? target.permissions()
                                           : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                                 QFileDevice::ExeGroup | QFileDevice::ExeOther;
  staged.setPermissions(permissions | kExecutable);
  staged.close();

  std::error_code error;
  std::filesystem::rename(staged.fileName().toStdString(), executablePath.toStdString(), error);
  if (error)
    return QStringLiteral("cannot replace %1: %2")
        .arg(executablePath, QString::fromStdString(error.message()));
  staged.setAutoRemove(false);
  return {};
}

}  // namespace tindrel::shell
