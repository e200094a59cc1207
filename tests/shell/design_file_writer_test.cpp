#include "shell/design_file_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "full_disk.h"
#include "model/catalog.h"
#include "model/design_file.h"

namespace tindrel::shell {
namespace {

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes a folder refuse new files. Root ignores permission bits, so for root the folder is
// made immutable instead. False when neither works here.
bool makeReadOnly(const QString& dir, bool readOnly) {
  const std::string path = dir.toStdString();
  if (geteuid() == 0) {
    const std::string command =
        std::string("chattr ") + (readOnly ? "+i" : "-i") + " '" + path + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return false;
  } else {
    QFile::setPermissions(dir, readOnly ? QFile::ReadOwner | QFile::ExeOwner
                                        : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  if (!readOnly) return true;
  QFile probe(dir + "/probe");
  if (probe.open(QIODevice::WriteOnly)) {
    probe.remove();
    return false;
  }
  return true;
}

TEST(DesignFileWriter, WritesTheRecordAndReplacesTheOldFileWhole) {
  QTemporaryDir dir;
  const QString path = dir.filePath("shed.tindrel");
  model::ShedConfig record = model::DEFAULTS();
  ASSERT_EQ(writeDesignFile(path, record), std::nullopt);
  record["WIDTH"] = 14;
  ASSERT_EQ(writeDesignFile(path, record), std::nullopt);
  const auto read = model::readDesignFile(path.toStdString());
  ASSERT_TRUE(read.values) << read.error;
  EXPECT_EQ(*read.values, record);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"shed.tindrel"})
      << "no temporary file is left behind";
}

TEST(DesignFileWriter, ASaveIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("shed.tindrel");
  ASSERT_EQ(writeDesignFile(path, model::DEFAULTS()), std::nullopt);
  const QByteArray before = contents(path);
  if (!makeReadOnly(dir.path(), true)) GTEST_SKIP() << "cannot make a read-only folder here";

  model::ShedConfig changed = model::DEFAULTS();
  changed["WIDTH"] = 20;
  const auto error = writeDesignFile(path, changed);
  makeReadOnly(dir.path(), false);
  ASSERT_TRUE(error);
  EXPECT_TRUE(error->startsWith(path + ": cannot save the design (")) << error->toStdString();
  EXPECT_EQ(contents(path), before);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"shed.tindrel"});
}

TEST(DesignFileWriter, AWriteCutShortLeavesTheOldFileIntact) {
  QTemporaryDir dir;
  const QString path = dir.filePath("shed.tindrel");
  ASSERT_EQ(writeDesignFile(path, model::DEFAULTS()), std::nullopt);
  const QByteArray before = contents(path);

  model::ShedConfig big = model::DEFAULTS();
  big["NAME"] = std::string(4000, 'x');
  std::optional<QString> error;
  {
    const FullDisk disk(64);
    error = writeDesignFile(path, big);
  }
  ASSERT_TRUE(error);
  EXPECT_EQ(contents(path), before);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"shed.tindrel"});
}

}  // namespace
}  // namespace tindrel::shell
