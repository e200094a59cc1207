#pragma once
// The row of floating action buttons at the top right ("floating-actions"): Undo, Redo,
// Layers, Help and Materials, 36 × 36 each, 4 apart. The row only presents the buttons; the
// window connects their clicks.
#include <QWidget>

namespace tindrel::ui {

class IconButton;

class FloatingActions : public QWidget {
  Q_OBJECT

 public:
  explicit FloatingActions(QWidget* parent = nullptr);

  IconButton* undo() { return undo_; }
  IconButton* redo() { return redo_; }
  IconButton* layers() { return layers_; }
  IconButton* help() { return help_; }
  IconButton* materials() { return materials_; }

  // Undo and redo show whether a step is waiting: full opacity when one is, 0.4 when not.
  void showUndoState(bool canUndo, bool canRedo);

 private:
  IconButton* undo_;
  IconButton* redo_;
  IconButton* layers_;
  IconButton* help_;
  IconButton* materials_;
};

}  // namespace tindrel::ui
