#pragma once
// Writes the working snapshot of the live design to the profile store every 2 seconds, while
// no saved design is being viewed.
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "model/designs_manager.h"
#include "model/key_value_store.h"
#include "model/record.h"
#include "model/working_snapshot.h"

namespace tindrel::shell {

class WorkingSnapshotWriter : public QObject {
  Q_OBJECT

 public:
  static constexpr int kPeriodMs = 2000;
  using Clock = std::function<std::int64_t()>;  // milliseconds since 1970-01-01 UTC

  WorkingSnapshotWriter(model::KeyValueStore& store, const model::ShedConfig& record,
                        QObject* parent = nullptr);

  void setDesignsManager(const model::DesignsManager* manager) { manager_ = manager; }
  void setClock(Clock clock) { clock_ = std::move(clock); }

  // Starts the periodic writes; the first comes one period from now.
  void start() { timer_.start(kPeriodMs); }
  void stop() { timer_.stop(); }

  // One write now. A refused write is logged and otherwise changes nothing; the next
  // periodic write tries again.
  model::SnapshotOutcome writeNow();

 private:
  model::KeyValueStore& store_;
  const model::ShedConfig& record_;
  const model::DesignsManager* manager_ = nullptr;
  Clock clock_;
  QTimer timer_;
};

}  // namespace tindrel::shell
