#include "ui/designs/design_file_actions.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>

#include "model/design_file.h"
#include "model/recent_files.h"
#include "model/working_snapshot.h"
#include "shell/design_file_writer.h"
#include "ui/design/design_document.h"
#include "ui/workspace/app_modal.h"
#include "ui/workspace/undo_shortcuts.h"

namespace tindrel::ui {

namespace {

const QString kFileFilter =
    QStringLiteral("Tindrel designs (*.tindrel);;JSON design records (*.json);;All files (*)");

QString nativeChooser(QWidget* parent, bool forSaving, const QString& suggested) {
  if (forSaving) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Save design file"), suggested,
                                        kFileFilter);
  }
  return QFileDialog::getOpenFileName(parent, QStringLiteral("Open design file"), suggested,
                                      kFileFilter);
}

// The local design file among dropped URLs, if there is one.
QString droppedDesignFile(const QMimeData* mime) {
  if (mime == nullptr || !mime->hasUrls()) return {};
  for (const QUrl& url : mime->urls()) {
    const QString path = url.toLocalFile();
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (!path.isEmpty() &&
        (suffix == QStringLiteral("tindrel") || suffix == QStringLiteral("json"))) {
      return path;
    }
  }
  return {};
}

}  // namespace

DesignFileActions::DesignFileActions(QWidget& window, const DesignDocument& document,
                                     AppModal& modal, model::KeyValueStore& store,
                                     model::StoredDesignsManager& manager, Loader loader)
    : QObject(&window),
      window_(window),
      document_(document),
      modal_(modal),
      store_(store),
      manager_(manager),
      loader_(std::move(loader)),
      chooser_([&window](bool forSaving, const QString& suggested) {
        return nativeChooser(&window, forSaving, suggested);
      }) {
  window.setAcceptDrops(true);
  window.installEventFilter(this);
  qApp->installEventFilter(this);
}

DesignFileActions::~DesignFileActions() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

QString DesignFileActions::currentFile() const {
  if (const auto id = manager_.activeDesignId()) {
    return QString::fromStdString(manager_.library().filePath(*id));
  }
  return workingShedFile_;
}

void DesignFileActions::tell(const QString& title, const QString& message) {
  modal_.ask(title, message.toHtmlEscaped(), QStringLiteral("OK"), QStringLiteral("Close"),
             [](bool) {});
}

bool DesignFileActions::openFile() {
  const QString current = currentFile();
  const QString path =
      chooser_(false, current.isEmpty() ? QDir::homePath() : QFileInfo(current).absolutePath());
  return !path.isEmpty() && openPath(path);
}

bool DesignFileActions::openPath(const QString& path) {
  QString error;
  const auto record = loader_(path, error);
  if (!record) {
    qWarning("%s", qPrintable(error));
    tell(QStringLiteral("Cannot Open Design"), error);
    return false;
  }
  const QString absolute = QFileInfo(path).absoluteFilePath();
  // The list shows the design's own name when it has one, else the file's name.
  const std::string name = model::stringAt(*record, "NAME")
                               ? model::shedName(*record)
                               : QFileInfo(path).completeBaseName().toStdString();
  if (!manager_.openAsDesign(name, *record, absolute.toStdString())) {
    tell(QStringLiteral("Cannot Open Design"),
         QStringLiteral("%1: the design could not be added to your designs.").arg(path));
    return false;
  }
  model::rememberRecentFile(store_, absolute.toStdString());
  return true;
}

bool DesignFileActions::saveFile() {
  const QString current = currentFile();
  return current.isEmpty() ? saveFileAs() : savePath(current);
}

bool DesignFileActions::saveFileAs() {
  QString suggested = currentFile();
  if (suggested.isEmpty()) {
    suggested = QDir::home().filePath(QString::fromStdString(model::shedName(document_.record())) +
                                      QString::fromLatin1(model::kDesignFileExtension));
  }
  const QString path = chooser_(true, suggested);
  return !path.isEmpty() && savePath(path);
}

bool DesignFileActions::savePath(const QString& path) {
  if (const auto error = shell::writeDesignFile(path, document_.record())) {
    qWarning("%s", qPrintable(*error));
    tell(QStringLiteral("Cannot Save Design"), *error);
    return false;
  }
  const QString absolute = QFileInfo(path).absoluteFilePath();
  if (const auto id = manager_.activeDesignId()) {
    manager_.library().setFilePath(*id, absolute.toStdString());
  } else {
    workingShedFile_ = absolute;
  }
  model::rememberRecentFile(store_, absolute.toStdString());
  return true;
}

bool DesignFileActions::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      if (!watched->isWidgetType()) return false;
      const auto* key = static_cast<const QKeyEvent*>(event);
      // Qt reports ⌘ as Control on macOS.
      if (key->modifiers() != Qt::ControlModifier) return false;
      if (key->key() != Qt::Key_O && key->key() != Qt::Key_S) return false;
      const QWidget* focus = QApplication::focusWidget();
      if (UndoShortcuts::isInputControl(focus != nullptr ? focus
                                                         : static_cast<QWidget*>(watched))) {
        return false;
      }
      if (static_cast<QWidget*>(watched)->window() != &window_) return false;
      if (key->key() == Qt::Key_O) {
        openFile();
      } else {
        saveFile();
      }
      return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      if (watched != &window_) return false;
      auto* drag = static_cast<QDropEvent*>(event);
      if (droppedDesignFile(drag->mimeData()).isEmpty()) return false;
      drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      if (watched != &window_) return false;
      auto* drop = static_cast<QDropEvent*>(event);
      const QString path = droppedDesignFile(drop->mimeData());
      if (path.isEmpty()) return false;
      drop->acceptProposedAction();
      openPath(path);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace tindrel::ui
