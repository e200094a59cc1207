#include "shell/settings_store.h"

namespace tindrel::shell {

namespace {
// Keys such as `_sf_working_shed` are stored verbatim; QSettings would otherwise read a "/"
// in a key as a group separator.
QString storedKey(const std::string& key) {
  return QString::fromStdString(key).replace('/', QStringLiteral("%2F"));
}
}  // namespace

SettingsStore::SettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("Tindrel"), QStringLiteral("Tindrel"))) {
  // Write through a temporary file and rename, so a crash never leaves half a file.
  settings_->setAtomicSyncRequired(true);
}

SettingsStore::SettingsStore(const QString& iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {
  settings_->setAtomicSyncRequired(true);
}

std::optional<std::string> SettingsStore::get(const std::string& key) const {
  const QVariant value = settings_->value(storedKey(key));
  if (!value.isValid()) return std::nullopt;
  return value.toString().toStdString();
}

bool SettingsStore::set(const std::string& key, const std::string& value) {
  settings_->setValue(storedKey(key), QString::fromStdString(value));
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}

void SettingsStore::remove(const std::string& key) {
  settings_->remove(storedKey(key));
  settings_->sync();
}

}  // namespace tindrel::shell
