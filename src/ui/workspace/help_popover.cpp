#include "ui/workspace/help_popover.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

#include "ui/workspace/accessible_roles.h"
#include "ui/workspace/workspace_theme.h"

namespace tindrel::ui {

namespace {

struct HelpRow {
  const char* key;
  const char* action;
};

// The undo keys read ⌘ on every platform; Ctrl does the same where there is no ⌘.
constexpr HelpRow kRows[] = {
    {"Scroll", "Zoom in / out"},
    {"Drag", "Rotate the view"},
    {"Right drag", "Pan the view"},
    {"Click", "Select an object"},
    {"⌘ Z", "Undo"},
    {"⌘ ⇧ Z", "Redo"},
    {"Delete", "Delete the selected door or window"},
    {"Esc", "Clear the selection"},
};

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
  for (const HelpRow& entry : kRows) {
    auto* key = new QLabel(QString::fromUtf8(entry.key).toUpper(), this);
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
