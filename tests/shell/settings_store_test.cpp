#include "shell/settings_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "model/catalog.h"
#include "model/working_snapshot.h"

namespace tindrel::shell {
namespace {

TEST(SettingsStore, KeepsValuesAcrossInstancesOnDisk) {
  QTemporaryDir dir;
  const QString path = dir.filePath("tindrel.ini");
  const std::string text = R"({"name":"10x16 Shed","config":{"NAME":"a/b \"q\" =;#"}})";
  {
    SettingsStore store(path);
    ASSERT_TRUE(store.set(model::kWorkingShedKey, text));
    ASSERT_TRUE(store.set("_sf_units", "ft"));
    store.remove("_sf_units");
  }
  EXPECT_TRUE(QFile::exists(path));
  SettingsStore reopened(path);
  EXPECT_EQ(reopened.get(model::kWorkingShedKey), text);
  EXPECT_FALSE(reopened.get("_sf_units"));
  EXPECT_FALSE(reopened.get("absent"));
}

TEST(SettingsStore, WorkingSnapshotRoundTripsThroughTheFile) {
  QTemporaryDir dir;
  SettingsStore store(dir.filePath("tindrel.ini"));
  ASSERT_TRUE(model::writeWorkingShed(store, model::DEFAULTS(), 42));
  const auto loaded = model::loadWorkingShed(SettingsStore(dir.filePath("tindrel.ini")));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->config, model::DEFAULTS());
  EXPECT_EQ(loaded->savedAt, 42);
}

TEST(SettingsStore, AWriteThatCannotLandIsRefused) {
  QTemporaryDir dir;
  // A folder where the file should be: no rights can make that writable, root's included.
  QDir(dir.path()).mkdir("tindrel.ini");
  SettingsStore store(dir.filePath("tindrel.ini"));
  EXPECT_FALSE(store.set("_sf_working_shed", "{}"));
}

}  // namespace
}  // namespace tindrel::shell
