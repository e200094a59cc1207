#pragma once
// Who the program is: fixed at build time, shown by the window and used by the updater. The
// version is the project's (CMake), which the designer gives the application object.
#include <QString>

namespace tindrel::shell {

inline const QString kAppIdentifier = QStringLiteral("com.tindrel.app");

// The key of this system's entry in an update manifest: "linux-x86_64", "darwin-aarch64",
// "windows-x86_64", ...
QString platformTarget();

}  // namespace tindrel::shell
