#pragma once
// The saved designs list as the profile store keeps it.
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

}  // namespace tindrel::model
