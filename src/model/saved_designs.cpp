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

std::vector<DesignRow> designsDropdownRows(const ShedConfig& live,
                                           const std::vector<SavedDesign>& saved,
                                           const std::optional<WorkingShedSnapshot>& working,
                                           const std::optional<std::string>& activeId) {
  std::vector<DesignRow> rows;
  if (!activeId) {
    rows.push_back({DesignRow::Kind::Live,
                    {},
                    shedName(live),
                    shortestDecimal(numberOrFallback(live, "WIDTH", 10)) + "×" +
                        shortestDecimal(numberOrFallback(live, "DEPTH", 16)),
                    "Click name to rename",
                    true});
  } else if (working && working->config.is_object()) {
    const std::optional<std::string> name =
        working->name.empty() ? std::nullopt : std::optional(working->name);
    rows.push_back({DesignRow::Kind::WorkingShed,
                    {},
                    storedDesignName(name, working->config),
                    storedDimensions(working->config),
                    "Switch to your working shed",
                    false});
  }
  for (const SavedDesign& design : saved) {
    const bool active = activeId && *activeId == design.id;
    rows.push_back({active ? DesignRow::Kind::ActiveSaved : DesignRow::Kind::Saved, design.id,
                    storedDesignName(design.name, design.config), storedDimensions(design.config),
                    active ? "Click name to rename" : "", active});
  }
  return rows;
}

}  // namespace tindrel::model
