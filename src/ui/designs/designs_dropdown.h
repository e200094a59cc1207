#pragma once
// The designs list under the name bar (`shed-dropdown`): "New shed", the design being edited
// with its rename field, and, when a designs manager keeps saved designs, one row per saved
// design and one for the working shed. Manager operations are called only when a manager is
// installed and provides them.
#include <QFrame>
#include <QString>

#include "model/designs_manager.h"
#include "model/key_value_store.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace tindrel::ui {

class DesignDocument;

class DesignsDropdown : public QFrame {
  Q_OBJECT

 public:
  // The document and the store must outlive the list. Rows follow the manager's list changes
  // (after a rename or delete prompt, too) through rebuild().
  DesignsDropdown(const DesignDocument& document, model::KeyValueStore& store,
                  QWidget* parent = nullptr);

  void setDesignsManager(model::DesignsManager* manager) { manager_ = manager; }

  // Shows the list with fresh rows, or hides it.
  void setOpen(bool open);
  bool isOpen() const { return open_; }
  // Rebuilds the rows from the record, the saved designs list and the working snapshot.
  void rebuild();

  // Appends a command at the bottom of the list (below the design file commands); the
  // caller connects its click. The list closes after the click.
  QPushButton* addAction(const QString& text, const QString& objectName);

 signals:
  void openChanged(bool open);
  void newShedRequested();
  // A rename field of the current design was left with this text.
  void nameCommitted(const QString& text);
  void restoreWorkingShedRequested();
  // A click on a saved design: the working snapshot is to be written now, before the switch.
  void aboutToSwitchDesign();
  // A saved design became the live one.
  void designSwitched();
  // "Open design file…", "Save design file…" and a recent file's row.
  void openFileRequested();
  void saveFileRequested();
  void recentFileChosen(const QString& path);

 private:
  QWidget* liveOrActiveRow(const QString& id, const QString& name, const QString& dimensions,
                           bool saved);
  QWidget* clickableRow(const QString& name, const QString& dimensions, const QString& tooltip);
  void switchTo(const QString& id);
  void rebuildRecentFiles();
  QPushButton* commandButton(const QString& text, const QString& objectName, QWidget* parent);

  const DesignDocument& document_;
  model::KeyValueStore& store_;
  model::DesignsManager* manager_ = nullptr;
  QLabel* empty_;
  QWidget* list_;
  QVBoxLayout* rows_;
  QLabel* recentTitle_;
  QVBoxLayout* recent_;
  QVBoxLayout* actions_;
  bool open_ = false;
};

}  // namespace tindrel::ui
