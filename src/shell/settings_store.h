#pragma once
// The key-value store kept in the user's configuration folder as one JSON file of strings.
//
// Every write replaces the whole file through a temporary file and a rename, so the file on
// disk is always either the one before the write or the one after it, even when the process
// is killed in the middle. Every read and write goes to the file, so two designers open at
// once see each other's last writes.
#include <QString>
#include <map>
#include <optional>
#include <string>

#include "model/key_value_store.h"

namespace tindrel::shell {

class SettingsStore : public model::KeyValueStore {
 public:
  // The per-user file of this application.
  SettingsStore();
  // A given file, for tests and portable installs.
  explicit SettingsStore(const QString& path);

  std::optional<std::string> get(const std::string& key) const override;
  bool set(const std::string& key, const std::string& value) override;
  void remove(const std::string& key) override;

  const QString& path() const { return path_; }

 private:
  using Values = std::map<std::string, std::string>;
  // Nothing when the file exists but cannot be read now.
  std::optional<Values> read() const;
  bool write(const Values& values);

  QString path_;
  // Set when the file on disk could not be read as this store's format; the next write moves
  // it aside instead of overwriting it, so nothing is lost without a trace.
  mutable bool unreadable_ = false;
};

}  // namespace tindrel::shell
