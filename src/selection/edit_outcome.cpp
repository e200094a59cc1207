#include "selection/edit_outcome.h"

namespace tindrel::selection {

RecordUndo recordUndoInto(model::UndoHistory& history, const model::ShedConfig& design) {
  return [&history, &design](UndoStep step) {
    if (step == UndoStep::snapshot) {
      history.snapshot(design);
    } else {
      history.beginBatch(design);
    }
  };
}

}  // namespace tindrel::selection
