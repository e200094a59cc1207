#include "presenters/saved_design_rows.h"

#include "model/number_format.h"

namespace tindrel::presenters {

std::vector<DesignRow> designsDropdownRows(const model::ShedConfig& live,
                                           const std::vector<model::SavedDesign>& saved,
                                           const std::optional<model::WorkingShedSnapshot>& working,
                                           const std::optional<std::string>& activeId) {
  std::vector<DesignRow> rows;
  if (!activeId) {
    rows.push_back({DesignRow::Kind::Live,
                    {},
                    model::shedName(live),
                    model::shortestDecimal(model::numberOrFallback(live, "WIDTH", 10)) + "×" +
                        model::shortestDecimal(model::numberOrFallback(live, "DEPTH", 16)),
                    "Click name to rename",
                    true});
  } else if (working && working->config.is_object()) {
    const std::optional<std::string> name =
        working->name.empty() ? std::nullopt : std::optional(working->name);
    rows.push_back({DesignRow::Kind::WorkingShed,
                    {},
                    model::storedDesignName(name, working->config),
                    model::storedDimensions(working->config),
                    "Switch to your working shed",
                    false});
  }
  for (const model::SavedDesign& design : saved) {
    const bool active = activeId && *activeId == design.id;
    rows.push_back({active ? DesignRow::Kind::ActiveSaved : DesignRow::Kind::Saved, design.id,
                    model::storedDesignName(design.name, design.config),
                    model::storedDimensions(design.config), active ? "Click name to rename" : "",
                    active});
  }
  return rows;
}

}  // namespace tindrel::presenters
