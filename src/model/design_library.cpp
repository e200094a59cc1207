#include "model/design_library.h"

#include <cstdio>
#include <set>

#include "model/working_snapshot.h"

namespace tindrel::model {

DesignLibrary::DesignLibrary(KeyValueStore& store, RandomSource random)
    : store_(store), random_(std::move(random)) {}

Json DesignLibrary::rawList() const {
  const auto text = store_.get(kSavedDesignsKey);
  if (!text) return Json::array();
  Json list = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
  return list.is_array() ? list : Json::array();
}

bool DesignLibrary::writeList(const Json& list) {
  // A value that is not a list would be replaced by the write: it is kept aside first.
  const auto previous = store_.get(kSavedDesignsKey);
  if (previous && !Json::parse(*previous, nullptr, false).is_array() &&
      !store_.set(kUnreadableSavedDesignsKey, *previous)) {
    return false;
  }
  return store_.set(kSavedDesignsKey, list.dump());
}

Json* DesignLibrary::entryIn(Json& list, const std::string& id) {
  for (Json& entry : list) {
    if (stringAt(entry, "id") == id) return &entry;
  }
  return nullptr;
}

std::optional<SavedDesign> DesignLibrary::find(const std::string& id) const {
  for (SavedDesign& design : designs()) {
    if (design.id == id) return std::move(design);
  }
  return std::nullopt;
}

std::string DesignLibrary::freshId(const Json& list) {
  std::set<std::string> taken;
  const Json retired =
      Json::parse(store_.get(kRetiredDesignIdsKey).value_or("[]"), nullptr, false);
  if (retired.is_array()) {
    for (const Json& id : retired) {
      if (id.is_string()) taken.insert(id.get<std::string>());
    }
  }
  for (const Json& entry : list) {
    if (auto id = stringAt(entry, "id")) taken.insert(*id);
  }
  for (;;) {
    char text[2 * 16 + 1];
    std::snprintf(text, sizeof text, "%016llx%016llx",
                  static_cast<unsigned long long>(random_()),
                  static_cast<unsigned long long>(random_()));
    if (!taken.count(text)) return text;
  }
}

std::optional<std::string> DesignLibrary::add(const std::string& name, const ShedConfig& config) {
  Json list = rawList();
  const std::string id = freshId(list);
  // Recorded before the design is: an id must not come back even if the next write fails.
  Json retired = Json::parse(store_.get(kRetiredDesignIdsKey).value_or("[]"), nullptr, false);
  if (!retired.is_array()) retired = Json::array();
  retired.push_back(id);
  if (!store_.set(kRetiredDesignIdsKey, retired.dump())) return std::nullopt;
  list.push_back({{"id", id}, {"name", name}, {"config", config}});
  if (!writeList(list)) return std::nullopt;
  return id;
}

template <typename Change>
bool DesignLibrary::changeEntry(const std::string& id, Change change) {
  Json list = rawList();
  Json* entry = entryIn(list, id);
  if (entry == nullptr) return false;
  change(*entry);
  return writeList(list);
}

bool DesignLibrary::rename(const std::string& id, const std::string& name) {
  return changeEntry(id, [&](Json& entry) { entry["name"] = name; });
}

bool DesignLibrary::updateConfig(const std::string& id, const ShedConfig& config) {
  return changeEntry(id, [&](Json& entry) { entry["config"] = config; });
}

bool DesignLibrary::remove(const std::string& id) {
  Json list = rawList();
  Json* entry = entryIn(list, id);
  if (entry == nullptr) return false;
  list.erase(list.begin() + (entry - &list[0]));
  return writeList(list);
}

std::string DesignLibrary::filePath(const std::string& id) const {
  Json list = rawList();
  const Json* entry = entryIn(list, id);
  return entry != nullptr ? stringAt(*entry, "file").value_or("") : "";
}

bool DesignLibrary::setFilePath(const std::string& id, const std::string& path) {
  return changeEntry(id, [&](Json& entry) { entry["file"] = path; });
}

}  // namespace tindrel::model
