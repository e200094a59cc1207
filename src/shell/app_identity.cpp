#include "shell/app_identity.h"

#include <QSysInfo>

namespace tindrel::shell {

QString platformTarget() {
  QString os = QSysInfo::productType();
  if (QSysInfo::kernelType() == QLatin1String("linux")) os = QStringLiteral("linux");
  if (os == QLatin1String("macos") || os == QLatin1String("osx")) os = QStringLiteral("darwin");
  QString arch = QSysInfo::currentCpuArchitecture();
  if (arch == QLatin1String("arm64")) arch = QStringLiteral("aarch64");
  if (arch == QLatin1String("i386")) arch = QStringLiteral("i686");
  return os + QLatin1Char('-') + arch;
}

}  // namespace tindrel::shell
