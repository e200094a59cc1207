#pragma once
// What the program asks of the desktop around it: a question, a message, a download
// progress indication, a restart and an exit. Answers come back through callbacks on the
// interface thread, so nothing waits for the user.
#include <QString>
#include <QStringList>
#include <functional>

namespace tindrel::shell {

enum class MessageKind { Info, Warning, Error };

struct AskOptions {
  QString title;
  MessageKind kind = MessageKind::Info;
  // With both labels the dialog has exactly these two buttons; without them the platform's
  // Yes/No pair, and "Yes" counts as the ok label.
  QString okLabel;
  QString cancelLabel;
};

class NativeServices {
 public:
  virtual ~NativeServices() = default;

  // Answers true when the pressed button's label equals the ok label.
  virtual void ask(const QString& message, const AskOptions& options,
                   std::function<void(bool)> answered) = 0;
  // Answers with the label of the pressed button.
  virtual void message(const QString& message, const QString& title, MessageKind kind,
                       const QStringList& buttons, std::function<void(QString)> pressed) = 0;
  // A download is under way (`total` is -1 while unknown); `downloadEnded` closes the
  // indication whatever the outcome.
  virtual void downloadProgress(qint64 received, qint64 total) = 0;
  virtual void downloadEnded() = 0;
  // Starts the program again with the same arguments and ends this run; false when the new
  // run could not be started, and this one goes on.
  virtual bool relaunch() = 0;
  virtual void exit(int code) = 0;
};

}  // namespace tindrel::shell
