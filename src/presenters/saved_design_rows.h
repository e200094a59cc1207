#pragma once
// The rows of the designs list under the name bar, as data.
#include <optional>
#include <string>
#include <vector>

#include "model/record.h"
#include "model/saved_designs.h"
#include "model/working_snapshot.h"

namespace tindrel::presenters {

struct DesignRow {
  enum class Kind {
    Live,         // the design being edited, no saved design active
    WorkingShed,  // the working snapshot while a saved design is viewed
    ActiveSaved,  // the saved design being viewed
    Saved,        // any other saved design
  };
  Kind kind;
  std::string id;  // saved designs only
  std::string name;
  std::string dimensions;
  std::string tooltip;
  bool active = false;  // marked, with a rename field and the tag "current"
};

// The rows of the designs dropdown, top to bottom.
std::vector<DesignRow> designsDropdownRows(const model::ShedConfig& live,
                                           const std::vector<model::SavedDesign>& saved,
                                           const std::optional<model::WorkingShedSnapshot>& working,
                                           const std::optional<std::string>& activeId);

inline constexpr const char* kNoSavedDesignsText =
    "No saved sheds yet. Type a name above to save your current shed.";

}  // namespace tindrel::presenters
