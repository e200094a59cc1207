#include "model/undo_history.h"

#include <utility>

namespace tindrel::model {

std::string recordText(const ShedConfig& record) {
  // nlohmann writes non-finite numbers as null, which is what a restore should see.
  return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {
ShedConfig parseRecord(const std::string& text) {
  return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}
}  // namespace

void UndoHistory::snapshot(const ShedConfig& record) {
  Displaced displaced;
  undoStack_.push_back(recordText(record));
  if (undoStack_.size() > kMaxSteps) {
    displaced.oldestStep = std::move(undoStack_.front());
    undoStack_.erase(undoStack_.begin());
  }
  displaced.redoStack = std::move(redoStack_);
  redoStack_.clear();
  lastSnapshot_ = std::move(displaced);
  ++snapshotsTaken_;
}

bool UndoHistory::withdrawLastSnapshot() {
  if (!lastSnapshot_) return false;
  undoStack_.pop_back();
  if (lastSnapshot_->oldestStep) {
    undoStack_.insert(undoStack_.begin(), std::move(*lastSnapshot_->oldestStep));
  }
  redoStack_ = std::move(lastSnapshot_->redoStack);
  lastSnapshot_.reset();
  batchOpen_ = false;
  return true;
}

void UndoHistory::beginBatch(const ShedConfig& record) {
  if (batchOpen_) return;
  snapshot(record);
  batchOpen_ = true;
}

std::optional<ShedConfig> UndoHistory::undo(const ShedConfig& current) {
  if (undoStack_.empty()) return std::nullopt;
  lastSnapshot_.reset();
  redoStack_.push_back(recordText(current));
  ShedConfig restored = parseRecord(undoStack_.back());
  undoStack_.pop_back();
  return restored;
}

std::optional<ShedConfig> UndoHistory::redo(const ShedConfig& current) {
  if (redoStack_.empty()) return std::nullopt;
  lastSnapshot_.reset();
  undoStack_.push_back(recordText(current));
  if (undoStack_.size() > kMaxSteps) undoStack_.erase(undoStack_.begin());
  ShedConfig restored = parseRecord(redoStack_.back());
  redoStack_.pop_back();
  return restored;
}

void UndoHistory::clear() {
  undoStack_.clear();
  redoStack_.clear();
  lastSnapshot_.reset();
  batchOpen_ = false;
}

}  // namespace tindrel::model
