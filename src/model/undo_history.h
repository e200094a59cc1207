#pragma once
// Whole-record undo history. Each step is the complete record as JSON text, so a restored
// record shares nothing with the live one or with the history.
#include <cstddef>
#include <cstdint>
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
  // Takes the latest snapshot back as though it had never been taken: its step goes, the redo
  // steps and the oldest step it pushed out come back, and an open batch closes. Possible
  // until the next undo, redo or clear; false when there is nothing to take back.
  bool withdrawLastSnapshot();

  // Counts every snapshot ever taken, so a caller can tell whether one was taken since.
  std::uint64_t snapshotsTaken() const { return snapshotsTaken_; }
  bool batchOpen() const { return batchOpen_; }
  std::size_t undoDepth() const { return undoStack_.size(); }
  std::size_t redoDepth() const { return redoStack_.size(); }

 private:
  std::vector<std::string> undoStack_;  // oldest first
  std::vector<std::string> redoStack_;
  bool batchOpen_ = false;

  // What the latest snapshot displaced, kept so that it can be withdrawn.
  struct Displaced {
    std::vector<std::string> redoStack;
    std::optional<std::string> oldestStep;
  };
  std::optional<Displaced> lastSnapshot_;
  std::uint64_t snapshotsTaken_ = 0;
};

// The record's JSON text. Values JSON cannot hold (not-a-number, infinities) become null.
std::string recordText(const ShedConfig& record);

}  // namespace tindrel::model
