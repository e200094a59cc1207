#include "ui/workspace/help_popover.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <vector>

#include "ui/workspace/accessible_roles.h"
#include "ui/workspace/theme.h"
#include "ui/workspace/undo_shortcuts.h"

namespace tindrel::ui {

namespace {

struct HelpRow {
  QString key;
  const char* action;
};

// The undo keys as this platform writes them (Ctrl+Z here, ⌘Z on a Mac).
std::vector<HelpRow> helpRows() {
  return {
      {QStringLiteral("Scroll"), "Zoom in / out"},
      {QStringLiteral("Drag"), "Rotate the view"},
      {QStringLiteral("Right drag"), "Pan the view"},
      {QStringLiteral("Click"), "Select an object"},
      {undoKeyText(), "Undo"},
      {redoKeyText(), "Redo"},
      {QStringLiteral("Delete"), "Delete the selected door or window"},
      {QStringLiteral("Esc"), "Clear the selection"},
  };
}

constexpr int kKeyColumnWidth = 76;

}  // namespace

HelpPopover::HelpPopover(QWidget* parent) : QFrame(parent) {
  setAccessibleRole(this, QAccessible::Pane);
  setObjectName(QStringLiteral("help-popover"));
  setAccessibleName(QStringLiteral("Controls"));
  setAttribute(Qt::WA_StyledBackground);
  setMinimumWidth(kMinimumWidth);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(16, 14, 16, 14);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(6);
  auto* title = new QLabel(QStringLiteral("CONTROLS"), this);
  title->setProperty("heading", true);
  title->setFont(theme::headerFont());
  grid->addWidget(title, 0, 0, 1, 2);
  grid->setRowMinimumHeight(0, 24);
  int row = 1;
  for (const HelpRow& entry : helpRows()) {
    auto* key = new QLabel(entry.key.toUpper(), this);
    key->setProperty("dim", true);
    key->setFont(theme::monoFont(11));
    key->setMinimumWidth(kKeyColumnWidth);
    auto* action = new QLabel(QString::fromUtf8(entry.action), this);
    action->setFont(theme::sansFont(13));
    grid->addWidget(key, row, 0);
    grid->addWidget(action, row, 1);
    ++row;
  }
  grid->setColumnStretch(1, 1);
  adjustSize();
}

void HelpPopover::mousePressEvent(QMouseEvent* event) {
  hide();
  event->accept();
}

}  // namespace tindrel::ui
