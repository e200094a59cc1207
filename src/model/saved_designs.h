#pragma once
// The saved designs list the dropdown reads, and the dropdown's rows as data.
#include <optional>
#include <string>
#include <vector>

#include "model/key_value_store.h"
#include "model/record.h"
#include "model/working_snapshot.h"

namespace tindrel::model {

struct SavedDesign {
  std::string id;
  std::optional<std::string> name;
  Json config;  // the stored record; an object, possibly empty
};

// The entries of `sf_designs` in order. An absent or unreadable list reads as empty; an
// entry that is not an object or has no text id is skipped, the others are kept.
std::vector<SavedDesign> readSavedDesigns(const KeyValueStore& store);

// "{W}×{D}" of a stored record, "?" for a size it does not hold.
std::string storedDimensions(const Json& config);
// The stored name, or "{W}x{D} Shed" from the stored record with "?" for missing sizes.
std::string storedDesignName(const std::optional<std::string>& name, const Json& config);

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
std::vector<DesignRow> designsDropdownRows(const ShedConfig& live,
                                           const std::vector<SavedDesign>& saved,
                                           const std::optional<WorkingShedSnapshot>& working,
                                           const std::optional<std::string>& activeId);

inline constexpr const char* kNoSavedDesignsText =
    "No saved sheds yet. Type a name above to save your current shed.";

}  // namespace tindrel::model
