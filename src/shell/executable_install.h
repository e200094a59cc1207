#pragma once
// Puts a new build of the program in place of the running one.
#include <QByteArray>
#include <QString>

namespace tindrel::shell {

// Writes `contents` beside `executablePath`, flushes it to disk, gives it the old file's
// permissions (executable in any case) and renames it over the old file in one step, so the
// path always holds either the old or the new program. Returns the reason when it cannot,
// e.g. a folder owned by a system package; empty when installed.
QString replaceExecutable(const QByteArray& contents, const QString& executablePath);

}  // namespace tindrel::shell
