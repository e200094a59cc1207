#pragma once
// Whole-record undo history. Each step is the complete record as JSON text, so a restored
// record shares nothing with the live one or with the history.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/record.h"

namespace tindrel::model {

class UndoHistory {
 public:
  static constexpr std::size_t kMaxSteps = 100;

  void snapshot(const ShedConfig& record);
  void beginBatch(const ShedConfig& record);
  void endBatch() { batchOpen_ = false; }
  std::optional<ShedConfig> undo(const ShedConfig& current);
  std::optional<ShedConfig> redo(const ShedConfig& current);
  bool canUndo() const { return !undoStack_.empty(); }
  bool canRedo() const { return !redoStack_.empty(); }
  void clear();

  bool batchOpen() const { return batchOpen_; }
  std::size_t undoDepth() const { return undoStack_.size(); }
  std::size_t redoDepth() const { return redoStack_.size(); }

 private:
  std::vector<std::string> undoStack_;  // oldest first
  std::vector<std::string> redoStack_;
  bool batchOpen_ = false;
};

// The record's JSON text. Values JSON cannot hold (not-a-number, infinities) become null.
std::string recordText(const ShedConfig& record);

}  // namespace tindrel::model
