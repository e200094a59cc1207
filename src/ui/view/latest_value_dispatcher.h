#pragma once
// Coalesces a stream of values into at most one pending call on the interface thread.
//
// A slider drag reports values faster than the model can be rebuilt. Each `post` replaces
// the pending value; the call runs once the event loop is free, with the latest value only,
// so however fast the pointer moves at most one rebuild is ever queued.
#include <QObject>
#include <functional>
#include <optional>

namespace tindrel::ui {

class LatestValueDispatcher : public QObject {
  Q_OBJECT

 public:
  explicit LatestValueDispatcher(std::function<void(double)> apply, QObject* parent = nullptr);

  void post(double value);
  // Runs the pending call now (for example before a batch of edits ends).
  void flush();
  bool hasPending() const { return pending_.has_value(); }

 private:
  std::function<void(double)> apply_;
  std::optional<double> pending_;
};

}  // namespace tindrel::ui
