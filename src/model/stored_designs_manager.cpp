#include "model/stored_designs_manager.h"

#include "model/catalog.h"
#include "model/working_snapshot.h"

namespace tindrel::model {

StoredDesignsManager::StoredDesignsManager(KeyValueStore& store, DesignLibrary& library,
                                           LiveDesign& live, DesignPrompts& prompts)
    : store_(store), library_(library), live_(live), prompts_(prompts) {}

void StoredDesignsManager::warn(const std::string& line) const {
  if (onWarning) onWarning(line);
}

void StoredDesignsManager::listChanged() const {
  if (onListChanged) onListChanged();
}

void StoredDesignsManager::activate(const std::string& id) {
  active_ = id;
  dirty_.erase(id);
}

bool StoredDesignsManager::markDirty() {
  if (!active_) return true;  // the working shed is written every 2 seconds anyway
  const bool wasClean = dirty_.insert(*active_).second;
  if (onDirty) onDirty();
  if (wasClean) listChanged();
  return true;
}

bool StoredDesignsManager::saveBack() {
  if (!active_ || !dirty_.count(*active_)) return true;
  const ShedConfig record = live_.record();
  if (!library_.updateConfig(*active_, record)) {
    warn("saved design not updated: the profile store refused the write");
    return false;
  }
  dirty_.erase(*active_);
  listChanged();
  return true;
}

bool StoredDesignsManager::newDesign(const std::string& name) {
  // Leaving an active design for a copy of it: its own edits stay with it.
  saveBack();
  const auto id = library_.add(name, live_.record());
  if (!id) {
    warn("design not saved: the profile store refused the write");
    return false;
  }
  activate(*id);
  listChanged();
  return true;
}

bool StoredDesignsManager::renameDesign(const std::string& id, const std::string& name) {
  auto design = library_.find(id);
  if (!design) return false;
  ShedConfig config = design->config;
  commitShedName(config, name);  // the record's NAME follows the same rules as the name bar
  const std::string shown = shedName(config);
  if (!library_.rename(id, shown)) {
    warn("design not renamed: the profile store refused the write");
    return false;
  }
  if (active_ == id) {
    // The viewed design is the live record: it carries the name, and is stored with it.
    live_.setName(name);
    dirty_.insert(id);
    saveBack();
  } else {
    library_.updateConfig(id, config);
  }
  listChanged();
  return true;
}

bool StoredDesignsManager::switchDesign(const std::string& id) {
  if (active_ == id) return true;
  const auto design = library_.find(id);
  if (!design) return false;
  saveBack();
  const ShedConfig& record = design->config;
  activate(id);
  live_.install(record);
  listChanged();
  return true;
}

bool StoredDesignsManager::promptRenameDesign(const std::string& id) {
  const auto design = library_.find(id);
  if (!design) return false;
  prompts_.askNewName(
      storedDesignName(design->name, design->config),
      [this, id](std::optional<std::string> answer) {
        // A blank answer names nothing: the design keeps its name.
        if (!answer || answer->find_first_not_of(" \t\n\r\f\v") == std::string::npos) {
          return;
        }
        renameDesign(id, *answer);
      });
  return true;
}

bool StoredDesignsManager::promptDeleteDesign(const std::string& id) {
  const auto design = library_.find(id);
  if (!design) return false;
  prompts_.confirmDelete(storedDesignName(design->name, design->config), [this, id](bool yes) {
    if (!yes) return;
    if (!library_.remove(id)) {
      warn("design not deleted: the profile store refused the write");
      return;
    }
    dirty_.erase(id);
    if (active_ == id) {
      active_.reset();
      // The working shed comes back rather than being overwritten by the deleted design.
      const auto working = loadWorkingShed(store_);
      if (working && working->config.is_object() && !working->config.empty()) {
        live_.install(working->config);
      }
    }
    listChanged();
  });
  return true;
}

bool StoredDesignsManager::refreshDesignsList() {
  listChanged();
  return true;
}

void StoredDesignsManager::leaveActiveDesign() {
  saveBack();
  active_.reset();
  listChanged();
}

void StoredDesignsManager::keepBeforeNewShed() {
  if (active_) {
    saveBack();
    active_.reset();
    // The working snapshot is replaced by the new design two seconds from now.
    const auto working = loadWorkingShed(store_);
    if (working && working->config.is_object() && working->config != DEFAULTS()) {
      library_.add(shedName(working->config), working->config);
    }
  } else if (live_.record() != DEFAULTS()) {
    if (!library_.add(shedName(live_.record()), live_.record())) {
      warn("design not kept: the profile store refused the write");
    }
  }
  listChanged();
}

bool StoredDesignsManager::openAsDesign(const std::string& name, const ShedConfig& record,
                                        const std::string& path) {
  for (const SavedDesign& design : library_.designs()) {
    if (design.config == record && library_.filePath(design.id) == path) {
      return switchDesign(design.id);
    }
  }
  saveBack();
  const auto id = library_.add(name, record);
  if (!id) {
    warn("design not added to the list: the profile store refused the write");
    return false;
  }
  library_.setFilePath(*id, path);
  activate(*id);
  live_.install(record);
  listChanged();
  return true;
}

}  // namespace tindrel::model
