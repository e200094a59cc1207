#include "shell/working_snapshot_writer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <string>
#include <vector>

#include "fake_designs_manager.h"
#include "model/catalog.h"

namespace tindrel::shell {
namespace {

std::vector<std::string> warnings;
void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg) warnings.push_back(message.toStdString());
}

TEST(WorkingSnapshotWriter, WritesEveryTwoSecondsUnlessASavedDesignIsViewed) {
  ASSERT_NE(QCoreApplication::instance(), nullptr) << "run under xvfb-run";
  model::MemoryStore store;
  model::ShedConfig record = model::DEFAULTS();
  WorkingSnapshotWriter writer(store, record);
  writer.setClock([] { return std::int64_t{777}; });
  writer.start();
  EXPECT_FALSE(store.get(model::kWorkingShedKey));
  ASSERT_TRUE(QTest::qWaitFor([&] { return store.get(model::kWorkingShedKey).has_value(); },
                              WorkingSnapshotWriter::kPeriodMs + 3000));
  const auto snapshot = model::loadWorkingShed(store);
  EXPECT_EQ(snapshot->name, "10x16 Shed");
  EXPECT_EQ(snapshot->config, model::DEFAULTS());
  EXPECT_EQ(snapshot->savedAt, 777);

  testing::BareDesignsManager manager;
  manager.active = "a";
  writer.setDesignsManager(&manager);
  record["WIDTH"] = 12;
  EXPECT_EQ(writer.writeNow(), model::SnapshotOutcome::Skipped);
  EXPECT_EQ(model::loadWorkingShed(store)->name, "10x16 Shed");
}

TEST(WorkingSnapshotWriter, ARefusedWriteIsLoggedAndChangesNothingElse) {
  model::MemoryStore store;
  model::ShedConfig record = model::DEFAULTS();
  WorkingSnapshotWriter writer(store, record);
  ASSERT_EQ(writer.writeNow(), model::SnapshotOutcome::Written);
  const auto before = store.get(model::kWorkingShedKey);
  store.refuseWrites(true);
  record["NAME"] = "Changed";
  warnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
  const auto outcome = writer.writeNow();
  qInstallMessageHandler(previous);
  EXPECT_EQ(outcome, model::SnapshotOutcome::Refused);
  EXPECT_EQ(warnings, std::vector<std::string>{"working shed snapshot failed"});
  EXPECT_EQ(store.get(model::kWorkingShedKey), before);
  EXPECT_EQ(record["NAME"], "Changed");
}

}  // namespace
}  // namespace tindrel::shell
