#include "shell/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtGlobal>

#include "model/record.h"

namespace tindrel::shell {

namespace {
QString defaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Tindrel/profile.json");
}
}  // namespace

SettingsStore::SettingsStore() : SettingsStore(defaultPath()) {}

SettingsStore::SettingsStore(const QString& path) : path_(path) {}

std::optional<SettingsStore::Values> SettingsStore::read() const {
  Values values;
  QFile file(path_);
  if (!file.exists()) return values;
  if (!file.open(QIODevice::ReadOnly)) {
    qWarning("Profile store %s cannot be read: %s", qPrintable(path_),
             qPrintable(file.errorString()));
    return std::nullopt;
  }
  const QByteArray bytes = file.readAll();
  const model::Json parsed =
      model::Json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) {
    if (!unreadable_) {
      qWarning("Profile store %s is not a JSON object; it is set aside at the next write",
               qPrintable(path_));
    }
    unreadable_ = true;
    return values;
  }
  for (const auto& [key, value] : parsed.items()) {
    if (value.is_string()) values[key] = value.get<std::string>();
  }
  return values;
}

bool SettingsStore::write(const Values& values) {
  QDir().mkpath(QFileInfo(path_).absolutePath());
  if (unreadable_) {
    const QString aside = path_ + QStringLiteral(".unreadable");
    QFile::remove(aside);
    if (QFile::rename(path_, aside)) unreadable_ = false;
  }
  model::Json object = model::Json::object();
  for (const auto& [key, value] : values) object[key] = value;
  const std::string text = object.dump(2) + "\n";

  QSaveFile file(path_);
  // Never fall back to writing the file in place: a refused write is better than half a file.
  file.setDirectWriteFallback(false);
  // Unbuffered: with a buffer, a write cut short by a full disk is not reported and the
  // commit would replace the store with a truncated file.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  if (file.write(text.data(), static_cast<qint64>(text.size())) !=
      static_cast<qint64>(text.size())) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

std::optional<std::string> SettingsStore::get(const std::string& key) const {
  const auto values = read();
  if (!values) return std::nullopt;
  const auto it = values->find(key);
  if (it == values->end()) return std::nullopt;
  return it->second;
}

// A file that exists but cannot be read refuses writes: replacing it would lose every other
// key in it.
bool SettingsStore::set(const std::string& key, const std::string& value) {
  auto values = read();
  if (!values) return false;
  (*values)[key] = value;
  return write(*values);
}

void SettingsStore::remove(const std::string& key) {
  auto values = read();
  if (!values || values->erase(key) == 0) return;
  write(*values);
}

}  // namespace tindrel::shell
