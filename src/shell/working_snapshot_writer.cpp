#include "shell/working_snapshot_writer.h"

#include <QDateTime>
#include <QtGlobal>

namespace tindrel::shell {

WorkingSnapshotWriter::WorkingSnapshotWriter(model::KeyValueStore& store,
                                             const model::ShedConfig& record, QObject* parent)
    : QObject(parent),
      store_(store),
      record_(record),
      clock_([] { return QDateTime::currentMSecsSinceEpoch(); }) {
  connect(&timer_, &QTimer::timeout, this, &WorkingSnapshotWriter::writeNow);
}

model::SnapshotOutcome WorkingSnapshotWriter::writeNow() {
  const auto outcome = model::snapshotWorkingShed(store_, record_, manager_, clock_());
  if (outcome == model::SnapshotOutcome::Refused) qWarning("working shed snapshot failed");
  return outcome;
}

}  // namespace tindrel::shell
