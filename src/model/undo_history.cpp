#include "model/undo_history.h"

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
  undoStack_.push_back(recordText(record));
  if (undoStack_.size() > kMaxSteps) undoStack_.erase(undoStack_.begin());
  redoStack_.clear();
}

void UndoHistory::beginBatch(const ShedConfig& record) {
  if (batchOpen_) return;
  snapshot(record);
  batchOpen_ = true;
}

std::optional<ShedConfig> UndoHistory::undo(const ShedConfig& current) {
  if (undoStack_.empty()) return std::nullopt;
  redoStack_.push_back(recordText(current));
  ShedConfig restored = parseRecord(undoStack_.back());
  undoStack_.pop_back();
  return restored;
}

std::optional<ShedConfig> UndoHistory::redo(const ShedConfig& current) {
  if (redoStack_.empty()) return std::nullopt;
  undoStack_.push_back(recordText(current));
  if (undoStack_.size() > kMaxSteps) undoStack_.erase(undoStack_.begin());
  ShedConfig restored = parseRecord(redoStack_.back());
  redoStack_.pop_back();
  return restored;
}

void UndoHistory::clear() {
  undoStack_.clear();
  redoStack_.clear();
  batchOpen_ = false;
}

}  // namespace tindrel::model
