#pragma once
// Design files in the window: "Open design file…" and "Save design file…" from the designs
// list, Ctrl+O and Ctrl+S (⌘ on macOS) anywhere but in a text field, a design file dropped on
// the window, and the recent files. An opened file joins the saved designs under its name and
// becomes the live design; a file that cannot be used is explained in the modal dialog and
// the live design stays as it was.
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "model/key_value_store.h"
#include "model/record.h"
#include "model/stored_designs_manager.h"

namespace tindrel::ui {

class AppModal;
class DesignDocument;

class DesignFileActions : public QObject {
  Q_OBJECT

 public:
  // Reads a design file as the command line does; on failure fills `error` with one line.
  using Loader =
      std::function<std::optional<model::ShedConfig>(const QString& path, QString& error)>;
  // Asks for a file: an existing one to open, or where to save (with a suggested path).
  // Empty when the user cancelled. The default shows the native file dialogs.
  using FileChooser = std::function<QString(bool forSaving, const QString& suggestedPath)>;

  // Installs the keys and the drop on the window; problems are told in `modal`. Everything
  // must outlive this object.
  DesignFileActions(QWidget& window, const DesignDocument& document, AppModal& modal,
                    model::KeyValueStore& store, model::StoredDesignsManager& manager,
                    Loader loader);
  ~DesignFileActions() override;

  void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

  // "Open design file…" (Ctrl+O).
  bool openFile();
  bool openPath(const QString& path);
  // Ctrl+S: into the live design's own file when it has one, else as "Save design file…".
  bool saveFile();
  // "Save design file…": always asks where.
  bool saveFileAs();
  bool savePath(const QString& path);

  // The file the live design was last opened from or saved to; empty for none.
  QString currentFile() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void tell(const QString& title, const QString& message);

  QWidget& window_;
  const DesignDocument& document_;
  AppModal& modal_;
  model::KeyValueStore& store_;
  model::StoredDesignsManager& manager_;
  Loader loader_;
  FileChooser chooser_;
  QString workingShedFile_;  // the working shed's file, while no saved design is viewed
};

}  // namespace tindrel::ui
