#pragma once
// The design being edited: the live record, its undo history, whether it changed since it was
// loaded, and a revision that moves with every change. The record changes only through
// apply(), undo(), redo() and takeBack(); each returns the change it made, which the caller
// announces, or nothing when the record stayed as it was.
#include <cstdint>
#include <optional>
#include <string>

#include "model/edit.h"
#include "model/record.h"
#include "model/undo_history.h"

namespace tindrel::model {

class Document {
 public:
  Document();  // the record starts as a copy of DEFAULTS
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  const ShedConfig& record() const { return record_; }
  const UndoHistory& history() const { return history_; }
  std::uint64_t revision() const { return revision_; }
  bool dirty() const { return dirty_; }

  // Carries out the edit: the undo step, the record, the dirty state, the revision. An edit
  // that leaves the record as it was takes no step and changes nothing.
  std::optional<Change> apply(const Edit& edit);
  // Steps through the history; nothing when there is no step that way.
  std::optional<Change> undo();
  std::optional<Change> redo();
  // Takes back what came after the record on screen when that cannot be built: the record goes
  // back to `built`, and a step taken since `stepsAtBuild` (history().snapshotsTaken() when
  // `built` was built) is withdrawn. A step taken before stays: it holds the earlier moves of
  // the same drag, which did build.
  Change takeBack(const ShedConfig& built, std::uint64_t stepsAtBuild);

  // The pointer was released: the drag's undo step is complete.
  void endDrag() { history_.endBatch(); }
  void clearHistory() { history_.clear(); }
  // The design is as it was stored.
  void markSaved() { dirty_ = false; }

 private:
  // Takes the step `join` asks for of the record as it is; true when one was taken.
  bool takeStep(UndoJoin join);
  Change announce(ChangeKind kind, std::vector<std::string> keys, bool marksDirty);
  std::optional<Change> restore(std::optional<ShedConfig> record);

  ShedConfig record_;
  UndoHistory history_;
  std::uint64_t revision_ = 0;
  bool dirty_ = false;
};

}  // namespace tindrel::model
