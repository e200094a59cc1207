#pragma once
// Collects the program's diagnostic lines (qInfo, qWarning, ...) while it lives.
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace tindrel::testing {

class LogCapture {
 public:
  LogCapture() : previous_(qInstallMessageHandler(&LogCapture::record)) { lines().clear(); }
  ~LogCapture() { qInstallMessageHandler(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  QStringList all() const { return lines(); }
  QStringList warnings() const { return ofType(QtWarningMsg); }
  QStringList infos() const { return ofType(QtInfoMsg); }
  QStringList startingWith(const QString& prefix) const {
    QStringList found;
    for (const auto& line : lines())
      if (line.section('|', 1).startsWith(prefix)) found << line.section('|', 1);
    return found;
  }

 private:
  static QStringList& lines() {
    static QStringList collected;
    return collected;
  }
  static void record(QtMsgType type, const QMessageLogContext&, const QString& message) {
    lines() << QString::number(type) + '|' + message;
  }
  QStringList ofType(QtMsgType type) const {
    QStringList found;
    for (const auto& line : lines())
      if (line.section('|', 0, 0).toInt() == type) found << line.section('|', 1);
    return found;
  }

  QtMessageHandler previous_;
};

}  // namespace tindrel::testing
