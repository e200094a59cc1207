#pragma once
// The optional keeper of saved designs. The designer runs without one; when one is installed
// the designer calls it at fixed moments. A manager may provide only some operations: each
// returns false when it does not, and the caller then skips what it does around the call.
#include <optional>
#include <string>

namespace tindrel::model {

class DesignsManager {
 public:
  virtual ~DesignsManager() = default;

  // The id of the saved design being viewed; nothing while the working shed is shown.
  virtual std::optional<std::string> activeDesignId() const = 0;

  // At the start of every edit of the design.
  virtual bool markDirty() { return false; }
  // Saves the live design as a new saved design under `name`.
  virtual bool newDesign(const std::string& /*name*/) { return false; }
  virtual bool renameDesign(const std::string& /*id*/, const std::string& /*name*/) {
    return false;
  }
  // Makes a saved design the live one.
  virtual bool switchDesign(const std::string& /*id*/) { return false; }
  // Ask the user for a new name, or whether to delete, in the manager's own way.
  virtual bool promptRenameDesign(const std::string& /*id*/) { return false; }
  virtual bool promptDeleteDesign(const std::string& /*id*/) { return false; }
  // Once at start, just before the first rebuild.
  virtual bool refreshDesignsList() { return false; }
  // Whether a saved design has edits the manager has not stored yet (marked in the list).
  virtual bool hasUnsavedChanges(const std::string& /*id*/) const { return false; }
};

}  // namespace tindrel::model
