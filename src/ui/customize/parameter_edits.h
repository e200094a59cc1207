#pragma once
// The one path by which a shed-wide number changes (`updateParam`), and what follows a change
// of size: 300 ms after the last change of width, depth, wall height or pitch the doors and
// windows are checked again, and any that no longer fit are either deleted or the whole
// resize is undone, as the user answers. 500 ms after the last change one
// "parameter_changed" event names the key last changed.
#include <QObject>
#include <QTimer>
#include <optional>
#include <string>

#include "model/openings_fit.h"
#include "model/record.h"

namespace tindrel::ui {

class DesignController;
class DesignerWindow;

class ParameterEdits : public QObject {
  Q_OBJECT

 public:
  static constexpr int kUsageEventDelayMs = 500;
  static constexpr int kFitCheckDelayMs = 300;

  // Both must outlive this object; it is parented to the window.
  ParameterEdits(DesignerWindow& window, DesignController& controller);

  // Stores `value` under `key` in place (the callers' controls keep it within the
  // catalogue's range), inside the current drag's undo batch, and rebuilds.
  void updateParam(const std::string& key, double value);
  // Runs the pending fit check now; the timer calls it 300 ms after the last resize.
  void checkOpeningsFit();
  // The record as it was before the first resize since the last check.
  const std::optional<model::ShedConfig>& preResizeSnapshot() const { return preResize_; }

 private:
  void answerFitQuestion(bool deleteOpenings, const std::vector<model::MisfitOpening>& misfits);

  DesignerWindow& window_;
  DesignController& controller_;
  std::optional<model::ShedConfig> preResize_;
  std::string lastKey_;
  QTimer usageEventTimer_;
  QTimer fitCheckTimer_;
};

}  // namespace tindrel::ui
