#include "model/key_value_store.h"

namespace tindrel::model {

std::optional<std::string> MemoryStore::get(const std::string& key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool MemoryStore::set(const std::string& key, const std::string& value) {
  if (refuseWrites_) return false;
  values_[key] = value;
  return true;
}

void MemoryStore::remove(const std::string& key) {
  values_.erase(key);
}

}  // namespace tindrel::model
