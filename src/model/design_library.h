#pragma once
// The saved designs kept in the profile store under `sf_designs`, and the one place that
// writes that key. The list is a JSON array of {id, name, config}; entries this program cannot
// read are carried through every write untouched, so a damaged entry is never lost by an edit
// of another one. Ids are random, and an id once given out is never given out again, not even
// after its design was deleted.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/key_value_store.h"
#include "model/record.h"
#include "model/saved_designs.h"

namespace tindrel::model {

// Ids handed out so far, so that a deleted design's id is never used for another design.
inline constexpr const char* kRetiredDesignIdsKey = "_sf_design_ids_used";
// Where a `sf_designs` value that is not a JSON array is kept before the first write.
inline constexpr const char* kUnreadableSavedDesignsKey = "sf_designs_unreadable";

class DesignLibrary {
 public:
  // Random 64-bit numbers; production seeds from std::random_device, tests inject a seed.
  using RandomSource = std::function<std::uint64_t()>;

  DesignLibrary(KeyValueStore& store, RandomSource random);

  std::vector<SavedDesign> designs() const { return readSavedDesigns(store_); }
  std::optional<SavedDesign> find(const std::string& id) const;

  // Adds a design at the end of the list; its new id, or nothing when the store refused.
  std::optional<std::string> add(const std::string& name, const ShedConfig& config);
  // Each returns false when there is no such design or the store refused the write.
  bool rename(const std::string& id, const std::string& name);
  bool updateConfig(const std::string& id, const ShedConfig& config);
  bool remove(const std::string& id);

  // The design file a saved design was last opened from or saved to ("" for none).
  std::string filePath(const std::string& id) const;
  bool setFilePath(const std::string& id, const std::string& path);

 private:
  Json rawList() const;
  bool writeList(const Json& list);
  // The entry with this id in `list`, or null.
  static Json* entryIn(Json& list, const std::string& id);
  template <typename Change>
  bool changeEntry(const std::string& id, Change change);
  std::string freshId(const Json& list);

  KeyValueStore& store_;
  RandomSource random_;
};

}  // namespace tindrel::model
