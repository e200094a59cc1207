#include "ui/view/latest_value_dispatcher.h"

#include <QMetaObject>

namespace tindrel::ui {

LatestValueDispatcher::LatestValueDispatcher(std::function<void(double)> apply, QObject* parent)
    : QObject(parent), apply_(std::move(apply)) {}

void LatestValueDispatcher::post(double value) {
  const bool queued = pending_.has_value();
  pending_ = value;
  // Queued on this object: a dispatcher destroyed first takes its pending call with it.
  if (!queued) QMetaObject::invokeMethod(this, &LatestValueDispatcher::flush, Qt::QueuedConnection);
}

void LatestValueDispatcher::flush() {
  if (!pending_) return;
  const double value = *pending_;
  pending_.reset();
  if (apply_) apply_(value);
}

}  // namespace tindrel::ui
