#include "shell/qt_native_services.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

namespace tindrel::shell {

namespace {

QMessageBox::Icon iconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning:
      return QMessageBox::Warning;
    case MessageKind::Error:
      return QMessageBox::Critical;
    case MessageKind::Info:
      break;
  }
  return QMessageBox::Information;
}

// A message box modal to the window that deletes itself once answered.
QMessageBox* windowModalBox(QWidget& window, const QString& message, const QString& title,
                            MessageKind kind) {
  auto* box = new QMessageBox(iconOf(kind), title, message, QMessageBox::NoButton, &window);
  box->setWindowModality(Qt::WindowModal);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setAccessibleName(title);
  return box;
}

QString pressedLabel(QMessageBox& box) {
  const auto* button = box.clickedButton();
  if (!button) return {};
  if (const auto* push = qobject_cast<const QPushButton*>(button)) return push->text().remove('&');
  return {};
}

}  // namespace

QtNativeServices::QtNativeServices(QWidget& window, QString executablePath)
    : window_(window), executablePath_(std::move(executablePath)) {}

QtNativeServices::~QtNativeServices() {
  delete progress_.data();
}

void QtNativeServices::ask(const QString& message, const AskOptions& options,
                           std::function<void(bool)> answered) {
  const bool labelled = !options.okLabel.isEmpty() && !options.cancelLabel.isEmpty();
  const QString okLabel = labelled ? options.okLabel : QStringLiteral("Yes");
  const QString cancelLabel = labelled ? options.cancelLabel : QStringLiteral("No");
  QStringList buttons{okLabel, cancelLabel};
  this->message(message, options.title, options.kind, buttons,
                [okLabel, answered](const QString& label) { answered(label == okLabel); });
}

void QtNativeServices::message(const QString& message, const QString& title, MessageKind kind,
                               const QStringList& buttons, std::function<void(QString)> pressed) {
  QMessageBox* box = windowModalBox(window_, message, title, kind);
  const QStringList labels = buttons.isEmpty() ? QStringList{QStringLiteral("OK")} : buttons;
  for (qsizetype i = 0; i < labels.size(); ++i) {
    // The first button accepts; the last one also answers Escape and the close button.
    const auto role = i == 0 ? QMessageBox::AcceptRole : QMessageBox::RejectRole;
    QPushButton* button = box->addButton(labels[i], role);
    button->setAccessibleName(labels[i]);
    if (i == 0) box->setDefaultButton(button);
    if (i == labels.size() - 1) box->setEscapeButton(button);
  }
  QObject::connect(box, &QMessageBox::finished, box,
                   [box, pressed] { pressed(pressedLabel(*box)); });
  box->open();
}

void QtNativeServices::downloadProgress(qint64 received, qint64 total) {
  if (!progress_) {
    progress_ =
        new QProgressDialog(QStringLiteral("Downloading the update…"), QString(), 0, 0, &window_);
    progress_->setWindowTitle(QStringLiteral("Update"));
    progress_->setAccessibleName(QStringLiteral("Update download"));
    progress_->setMinimumDuration(0);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
  }
  // Steps of a thousandth keep the range inside an int for any size.
  progress_->setMaximum(total > 0 ? 1000 : 0);
  progress_->setValue(total > 0 ? static_cast<int>(received * 1000 / total) : 0);
}

void QtNativeServices::downloadEnded() {
  delete progress_.data();
}

bool QtNativeServices::relaunch() {
  if (!QProcess::startDetached(executablePath_, QCoreApplication::arguments().mid(1))) return false;
  exit(0);
  return true;
}

void QtNativeServices::exit(int code) {
  QCoreApplication::exit(code);
}

}  // namespace tindrel::shell
