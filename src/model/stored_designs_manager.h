#pragma once
// The designs manager of this program: saved designs live in the profile store (through
// DesignLibrary), each with its own record. Viewing a saved design loads its record into the
// live one; edits to it are written back to it (the caller decides when: a short debounce,
// before a switch, at quit), so neither the working snapshot nor a saved design loses an edit.
//
// What needs the window (asking for a name, confirming a delete) and installing a record in
// the live design are given as interfaces, so the rules here run without Qt.
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "model/design_library.h"
#include "model/designs_manager.h"
#include "model/key_value_store.h"
#include "model/record.h"

namespace tindrel::model {

// The designer's live design as the manager sees it.
class LiveDesign {
 public:
  virtual ~LiveDesign() = default;
  virtual const ShedConfig& record() const = 0;
  // Makes `record` the live design: replaced whole, empty undo history, model rebuilt.
  virtual void install(const ShedConfig& record) = 0;
  // Sets or clears NAME by the naming rules (no undo step, no rebuild).
  virtual void setName(const std::string& name) = 0;
};

// Questions to the user. Answers may come later; nothing waits for them.
class DesignPrompts {
 public:
  virtual ~DesignPrompts() = default;
  // The answer is the text entered, or nothing when the user cancelled.
  virtual void askNewName(const std::string& currentName,
                          std::function<void(std::optional<std::string>)> answer) = 0;
  virtual void confirmDelete(const std::string& name, std::function<void(bool)> answer) = 0;
};

class StoredDesignsManager : public DesignsManager {
 public:
  StoredDesignsManager(KeyValueStore& store, DesignLibrary& library, LiveDesign& live,
                       DesignPrompts& prompts);

  // Called after the list or the active design changed (the dropdown and name bar refresh).
  std::function<void()> onListChanged;
  // Called when the active saved design got an edit that is not stored yet.
  std::function<void()> onDirty;
  // One line per store write that failed.
  std::function<void(const std::string&)> onWarning;

  std::optional<std::string> activeDesignId() const override { return active_; }
  bool markDirty() override;
  bool newDesign(const std::string& name) override;
  bool renameDesign(const std::string& id, const std::string& name) override;
  bool switchDesign(const std::string& id) override;
  bool promptRenameDesign(const std::string& id) override;
  bool promptDeleteDesign(const std::string& id) override;
  bool refreshDesignsList() override;
  bool hasUnsavedChanges(const std::string& id) const override { return dirty_.count(id) > 0; }

  // Writes the live record back to the active saved design when it has unsaved edits.
  // False when the store refused (the edits stay marked as unsaved).
  bool saveBack();
  // Before the working snapshot becomes the live design again: edits are saved back, then no
  // saved design is active any more.
  void leaveActiveDesign();
  // Before "New shed" replaces the live design with the defaults: whatever would be lost (an
  // edited working shed) is kept as a saved design, and no saved design stays active.
  void keepBeforeNewShed();
  // A design read from a file joins the list under `name` and becomes the live design. When
  // a saved design already came from the same file with the same record, it is reused.
  bool openAsDesign(const std::string& name, const ShedConfig& record, const std::string& path);

  DesignLibrary& library() { return library_; }

 private:
  void activate(const std::string& id);
  void warn(const std::string& line) const;
  void listChanged() const;

  KeyValueStore& store_;
  DesignLibrary& library_;
  LiveDesign& live_;
  DesignPrompts& prompts_;
  std::optional<std::string> active_;
  std::set<std::string> dirty_;
};

}  // namespace tindrel::model
