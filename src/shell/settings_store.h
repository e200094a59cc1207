#pragma once
// The key-value store kept in the user's configuration folder as an INI file.
#include <QSettings>
#include <QString>
#include <memory>

#include "model/key_value_store.h"

namespace tindrel::shell {

class SettingsStore : public model::KeyValueStore {
 public:
  // The per-user file of this application.
  SettingsStore();
  // A given file, for tests and portable installs.
  explicit SettingsStore(const QString& iniPath);

  std::optional<std::string> get(const std::string& key) const override;
  bool set(const std::string& key, const std::string& value) override;
  void remove(const std::string& key) override;

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace tindrel::shell
