#include "shell/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "full_disk.h"
#include "model/catalog.h"
#include "model/record.h"
#include "model/working_snapshot.h"

extern char** environ;

namespace tindrel::shell {
namespace {

TEST(SettingsStore, AWriteCutShortByAFullDiskKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("profile.json");
  SettingsStore store(path);
  ASSERT_TRUE(store.set("sf_designs", "[]"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();
  {
    const FullDisk disk(before.size() + 16);
    EXPECT_FALSE(store.set(model::kWorkingShedKey, std::string(4000, 'x')));
  }
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
  EXPECT_EQ(store.get("sf_designs"), "[]");
}

TEST(SettingsStore, KeepsValuesAcrossInstancesOnDisk) {
  QTemporaryDir dir;
  const QString path = dir.filePath("profile.json");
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
  SettingsStore store(dir.filePath("profile.json"));
  ASSERT_TRUE(model::writeWorkingShed(store, model::DEFAULTS(), 42));
  const auto loaded = model::loadWorkingShed(SettingsStore(dir.filePath("profile.json")));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->config, model::DEFAULTS());
  EXPECT_EQ(loaded->savedAt, 42);
}

TEST(SettingsStore, AWriteThatCannotLandIsRefused) {
  QTemporaryDir dir;
  // A folder where the file should be: no rights can make that writable, root's included.
  QDir(dir.path()).mkdir("profile.json");
  SettingsStore store(dir.filePath("profile.json"));
  EXPECT_FALSE(store.set("_sf_working_shed", "{}"));
  EXPECT_FALSE(store.get("_sf_working_shed"));
  // Once the obstacle is gone the next write lands.
  QDir(dir.path()).rmdir("profile.json");
  EXPECT_TRUE(store.set("_sf_working_shed", "{}"));
}

TEST(SettingsStore, AnUnreadableFileIsSetAsideNotLost) {
  QTemporaryDir dir;
  const QString path = dir.filePath("profile.json");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"_sf_units\": \"m\",");  // cut off
  }
  SettingsStore store(path);
  EXPECT_FALSE(store.get("_sf_units"));
  ASSERT_TRUE(store.set("_sf_units", "in"));
  EXPECT_EQ(store.get("_sf_units"), "in");
  QFile aside(path + ".unreadable");
  ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
  EXPECT_EQ(aside.readAll(), "{\"_sf_units\": \"m\",");
}

// The child side of the kill test below: when this program is started with the variable set,
// it writes numbered snapshots to that file as fast as it can until it is killed.
constexpr const char* kWriterVariable = "TINDREL_STORE_WRITER";
constexpr std::size_t kPayloadSize = 300000;

std::string snapshotText(long number) {
  return model::Json{{"n", number}, {"payload", std::string(kPayloadSize, char('a' + number % 26))}}
      .dump();
}

// Reads a stored snapshot back; -1 when it is not a complete one.
long snapshotNumber(const std::string& text) {
  const model::Json parsed = model::Json::parse(text, nullptr, false);
  const auto number = model::numberAt(parsed, "n");
  const auto payload = model::stringAt(parsed, "payload");
  if (!number || !payload || payload->size() != kPayloadSize) return -1;
  const long n = static_cast<long>(*number);
  if (payload->find_first_not_of(char('a' + n % 26)) != std::string::npos) return -1;
  return n;
}

[[maybe_unused]] const bool writerChild = [] {
  const char* path = std::getenv(kWriterVariable);
  if (path == nullptr) return false;
  SettingsStore store(QString::fromLocal8Bit(path));
  const auto stored = store.get(model::kWorkingShedKey);
  long number = stored ? snapshotNumber(*stored) : 0;
  if (number < 0) _exit(3);
  for (;;) store.set(model::kWorkingShedKey, snapshotText(++number));
}();

TEST(SettingsStore, SurvivesTheWriterBeingKilledAtAnyMoment) {
  QTemporaryDir dir;
  const QString path = dir.filePath("profile.json");
  {
    SettingsStore store(path);
    ASSERT_TRUE(store.set("_sf_units", "m"));
    ASSERT_TRUE(store.set(model::kWorkingShedKey, snapshotText(0)));
  }
  const std::string variable = std::string(kWriterVariable) + "=" + path.toStdString();
  std::vector<char*> environment;
  for (char** e = environ; *e != nullptr; ++e) environment.push_back(*e);
  environment.push_back(const_cast<char*>(variable.c_str()));
  environment.push_back(nullptr);
  char program[] = "/proc/self/exe";
  char* arguments[] = {program, nullptr};

  long last = 0;
  for (int round = 0; round < 30; ++round) {
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, program, nullptr, nullptr, arguments, environment.data()), 0);
    // Let the child get going and write a few more snapshots (more in some rounds than in
    // others), then kill it at once: it writes without pause, so the kill falls wherever the
    // child happens to be in a write, a different place each round.
    const long target = last + 1 + round % 3;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (snapshotNumber(SettingsStore(path).get(model::kWorkingShedKey).value_or("")) < target &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;

    SettingsStore store(path);
    const long number = snapshotNumber(store.get(model::kWorkingShedKey).value_or(""));
    ASSERT_GE(number, last) << "round " << round;
    EXPECT_GT(number, 0);
    ASSERT_EQ(store.get("_sf_units"), "m") << "round " << round;
    last = number;
  }
}

}  // namespace
}  // namespace tindrel::shell
