#include "model/saved_designs.h"

#include "model/number_format.h"

namespace tindrel::model {

std::vector<SavedDesign> readSavedDesigns(const KeyValueStore& store) {
  std::vector<SavedDesign> designs;
  const auto text = store.get(kSavedDesignsKey);
  if (!text) return designs;
  const Json list = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!list.is_array()) return designs;
  for (const Json& entry : list) {
    const auto id = stringAt(entry, "id");
    if (!id) continue;
    const Json* config = valueAt(entry, "config");
    designs.push_back({*id, stringAt(entry, "name"),
                       (config != nullptr && config->is_object()) ? *config : Json::object()});
  }
  return designs;
}

namespace {
std::string storedSize(const Json& config, const char* key) {
  const auto value = numberAt(config, key);
  return value ? shortestDecimal(*value) : "?";
}
}  // namespace

std::string storedDimensions(const Json& config) {
  return storedSize(config, "WIDTH") + "×" + storedSize(config, "DEPTH");
}

std::string storedDesignName(const std::optional<std::string>& name, const Json& config) {
  if (name && !name->empty()) return *name;
  return storedSize(config, "WIDTH") + "x" + storedSize(config, "DEPTH") + " Shed";
}

}  // namespace tindrel::model
