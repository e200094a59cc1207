#include "ui/workspace/floating_actions.h"

#include <QHBoxLayout>

#include "ui/workspace/icon_button.h"
#include "ui/workspace/undo_shortcuts.h"

namespace tindrel::ui {

namespace {
constexpr double kDimmed = 0.4;
constexpr double kResting = 0.6;
}  // namespace

FloatingActions::FloatingActions(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("floating-actions"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);

  // The tooltips name the keys as this platform writes them.
  undo_ =
      new IconButton(WorkspaceIcon::undo, QStringLiteral("undo-btn"),
                     QStringLiteral("Undo (%1)").arg(undoKeyText()), QStringLiteral("Undo"), this);
  redo_ =
      new IconButton(WorkspaceIcon::redo, QStringLiteral("redo-btn"),
                     QStringLiteral("Redo (%1)").arg(redoKeyText()), QStringLiteral("Redo"), this);
  layers_ = new IconButton(WorkspaceIcon::layers, QStringLiteral("layers-btn"),
                           QStringLiteral("Layers"), QStringLiteral("Toggle layers panel"), this);
  help_ =
      new IconButton(WorkspaceIcon::help, QStringLiteral("help-btn"), QStringLiteral("Controls"),
                     QStringLiteral("Show keyboard and mouse controls"), this);
  materials_ = new IconButton(WorkspaceIcon::materials, QStringLiteral("materials-btn"),
                              QStringLiteral("Materials"), QStringLiteral("Materials"), this);
  showUndoState(false, false);
  for (IconButton* button : {layers_, help_, materials_}) {
    button->setIconOpacity(kResting);
    button->setHoverOpacity(1);
  }
  for (IconButton* button : {undo_, redo_, layers_, help_, materials_}) row->addWidget(button);
  adjustSize();
}

void FloatingActions::showUndoState(bool canUndo, bool canRedo) {
  undo_->setIconOpacity(canUndo ? 1 : kDimmed);
  redo_->setIconOpacity(canRedo ? 1 : kDimmed);
}

}  // namespace tindrel::ui
