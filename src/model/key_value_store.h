#pragma once
// The persistent store of strings by key in the user's profile.
#include <map>
#include <optional>
#include <string>

namespace tindrel::model {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual std::optional<std::string> get(const std::string& key) const = 0;
  // False when the store refused the write.
  virtual bool set(const std::string& key, const std::string& value) = 0;
  virtual void remove(const std::string& key) = 0;
};

// Keeps everything in memory; used by tests and when no profile folder is writable.
class MemoryStore : public KeyValueStore {
 public:
  std::optional<std::string> get(const std::string& key) const override;
  bool set(const std::string& key, const std::string& value) override;
  void remove(const std::string& key) override;

  // Tests make the store refuse writes to see how callers cope.
  void refuseWrites(bool refuse) { refuseWrites_ = refuse; }

 private:
  std::map<std::string, std::string> values_;
  bool refuseWrites_ = false;
};

}  // namespace tindrel::model
