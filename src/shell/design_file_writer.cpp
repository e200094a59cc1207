#include "shell/design_file_writer.h"

#include <QSaveFile>

#include "model/design_file.h"

namespace tindrel::shell {

std::optional<QString> writeDesignFile(const QString& path, const model::ShedConfig& record) {
  const std::string text = model::designFileText(record);
  QSaveFile file(path);
  // Writing in place when no temporary file can be made would risk half a file.
  file.setDirectWriteFallback(false);
  const auto failure = [&path, &file] {
    return QStringLiteral("%1: cannot save the design (%2)").arg(path, file.errorString());
  };
  // Unbuffered, so a short write (a full disk) shows in the count instead of being lost in a
  // flush that still lets the commit replace the old file with a truncated one.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failure();
  if (file.write(text.data(), static_cast<qint64>(text.size())) !=
      static_cast<qint64>(text.size())) {
    const QString message = failure();
    file.cancelWriting();
    return message;
  }
  if (!file.commit()) return failure();
  return std::nullopt;
}

}  // namespace tindrel::shell
