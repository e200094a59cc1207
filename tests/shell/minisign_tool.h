#pragma once
// Keys and signatures made by the real `minisign` tool in a temporary folder.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace tindrel::testing {

inline QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& contents) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  file.write(contents);
}

class MinisignKey {
 public:
  explicit MinisignKey(const QString& name = QStringLiteral("release")) : name_(name) {
    run({"-G", "-W", "-p", pubPath(), "-s", keyPath()});
  }

  // The updater's form of the key: Base64 of the two-line public-key file.
  QString pubkey() const { return QString::fromLatin1(readFile(pubPath()).toBase64()); }

  // The four-line signature file of `contents`.
  QByteArray sign(const QByteArray& contents, const QString& trustedComment = "tindrel release",
                  bool legacy = false) const {
    const QString file = dir_.filePath(QStringLiteral("artefact"));
    const QString signature = dir_.filePath(QStringLiteral("artefact.minisig"));
    QFile::remove(signature);
    writeFile(file, contents);
    QStringList arguments{"-S", "-s", keyPath(), "-m", file, "-x", signature, "-t", trustedComment};
    if (legacy) arguments.insert(1, "-l");
    run(arguments);
    return readFile(signature);
  }

 private:
  QString pubPath() const { return dir_.filePath(name_ + ".pub"); }
  QString keyPath() const { return dir_.filePath(name_ + ".key"); }

  void run(const QStringList& arguments) const {
    QProcess tool;
    tool.start(QStringLiteral("minisign"), arguments);
    tool.closeWriteChannel();
    ASSERT_TRUE(tool.waitForFinished(30000)) << "minisign did not finish";
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  }

  QTemporaryDir dir_;
  QString name_;
};

}  // namespace tindrel::testing
