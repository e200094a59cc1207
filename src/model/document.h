#pragma once
// The design being edited: the one live record for the life of the designer, its undo history
// and a revision counter that moves whenever the record may have changed. Edits change the
// record in place, so everything holding a reference to it keeps seeing the live design.
#include <cstdint>

#include "model/record.h"
#include "model/undo_history.h"

namespace tindrel::model {

class Document {
 public:
  Document();  // the record starts as a copy of DEFAULTS
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  ShedConfig& record() { return record_; }
  const ShedConfig& record() const { return record_; }
  UndoHistory& history() { return history_; }
  const UndoHistory& history() const { return history_; }

  // Called after every change of the record (in place or whole).
  void markChanged() { ++revision_; }
  std::uint64_t revision() const { return revision_; }

 private:
  ShedConfig record_;
  UndoHistory history_;
  std::uint64_t revision_ = 0;
};

}  // namespace tindrel::model
