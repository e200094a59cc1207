#include "ui/selection_panel_body.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <type_traits>

#include "selection/reference_menu.h"
#include "ui/design_controller.h"
#include "ui/selection_panel.h"
#include "ui/selection_value_editor.h"
#include "ui/workspace_event_filter.h"
#include "ui/workspace_theme.h"

namespace tindrel::ui {

namespace {

QString text(const std::string& s) {
  return QString::fromStdString(s);
}

QString contentStyleSheet() {
  return QStringLiteral(
             "QLabel[rowLabel=\"true\"] { color: %1; }"
             "QLabel[hint=\"true\"] { color: %1; }"
             "QLabel[divider=\"true\"] { color: %1; border-top: 1px solid %2; padding-top: 6px; }"
             "QPushButton[valueField=\"true\"] { border: 1px solid %2; border-radius: 4px;"
             "  padding: 2px 6px; background: transparent; color: %3; }"
             "QPushButton[valueField=\"true\"]:hover { border-color: %4; }"
             "QPushButton[choice=\"true\"], QPushButton[chip=\"true\"] { border: 1px solid %2;"
             "  border-radius: 4px; padding: 3px 8px; background: transparent; color: %1; }"
             "QPushButton[choice=\"true\"]:checked, QPushButton[chip=\"true\"]:checked {"
             "  border-color: %4; color: %4; }"
             "QPushButton[chooser=\"true\"] { border: none; background: transparent; color: %4;"
             "  padding: 2px 4px; }"
             "QPushButton[selectionAction=\"true\"] { border: 1px solid %2; border-radius: 4px;"
             "  padding: 6px; background: transparent; color: %4; }"
             "QPushButton[selectionAction=\"true\"]:hover { border-color: %4; }"
             "QPushButton[deleteButton=\"true\"] { border: 1px solid #ff6b6b; border-radius: 4px;"
             "  padding: 6px; background: transparent; color: #ff6b6b; }")
      .arg(theme::css(theme::kDimText), theme::css(theme::kBorder), theme::css(theme::kText),
           theme::css(theme::kAccent));
}

QString accessibleNameFor(const selection::PanelRow& row, const selection::PanelItem& item) {
  if (row.label.empty()) return text(item.text);
  return text(row.label) + QStringLiteral(": ") + text(item.text);
}

}  // namespace

SelectionPanelBody::SelectionPanelBody(DesignController& controller, SelectionPanel& panel,
                                       WorkspaceEventFilter& events)
    : QObject(&panel), controller_(controller), panel_(panel), events_(events) {
  editor_ = new SelectionValueEditor(controller_, events, panel.parentWidget());
  connect(editor_, &SelectionValueEditor::shedValueCommitted, this, &SelectionPanelBody::refresh);
  connect(panel_.closeButton(), &QPushButton::clicked, this,
          [this] { run(selection::CloseSelectionCommand{}, nullptr); });
}

void SelectionPanelBody::refresh() {
  // The old content may hold the button whose click led here: it goes once that returns.
  if (content_ != nullptr) {
    content_->hide();
    content_->deleteLater();
  }
  const auto& current = controller_.selection();
  if (!current) {
    editor_->dismiss();  // nothing left to edit
    panel_.header()->setText(QStringLiteral("SELECTED OBJECT"));
    emit refreshed();
    return;
  }
  const selection::SelectionPanelContent content = selection::selectionPanelContent(
      *current, controller_.currentConfig(), controller_.selectionGeometry(),
      controller_.positionReferences());
  panel_.header()->setText(text(content.header).toUpper());
  panel_.setAccessibleName(text(content.header));
  content_ = buildContent(content);
  panel_.bodyLayout()->addWidget(content_);
  content_->show();  // a layout shows new children of a shown panel only later
  emit refreshed();
}

QWidget* SelectionPanelBody::buildContent(const selection::SelectionPanelContent& content) {
  auto* box = new QWidget;
  box->setObjectName(QStringLiteral("selection-panel-content"));
  box->setStyleSheet(contentStyleSheet());
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  for (const selection::PanelRow& row : content.rows) layout->addWidget(buildRow(row, box));
  for (const selection::PanelButton& action : content.actions) {
    QPushButton* button =
        commandButton(text(action.label).toUpper(), text(action.label), action.command, box);
    button->setProperty("selectionAction", true);
    layout->addWidget(button);
  }
  if (content.deleteButton) {
    QPushButton* button =
        commandButton(text(content.deleteButton->label).toUpper(),
                      text(content.deleteButton->label), content.deleteButton->command, box);
    button->setObjectName(QStringLiteral("selection-delete"));
    button->setProperty("deleteButton", true);
    layout->addWidget(button);
  }
  return box;
}

QWidget* SelectionPanelBody::buildRow(const selection::PanelRow& row, QWidget* parent) {
  using selection::PanelItemKind;
  auto* line = new QWidget(parent);
  auto* outer = new QVBoxLayout(line);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(4);
  if (row.kind == selection::PanelRowKind::divider) {
    auto* heading = new QLabel(text(row.label).toUpper(), line);
    heading->setProperty("divider", true);
    heading->setFont(theme::monoFont(11, true));
    outer->addWidget(heading);
    return line;
  }
  auto* items = new QHBoxLayout;
  items->setSpacing(6);
  auto* label = new QLabel(text(row.label).toUpper(), line);
  label->setProperty("rowLabel", true);
  label->setFont(theme::monoFont(11));
  // Chips need the panel's whole width: their label stands above them.
  if (row.kind == selection::PanelRowKind::chips) {
    outer->addWidget(label);
  } else {
    label->setFixedWidth(96);
    items->addWidget(label);
  }
  for (const selection::PanelItem& item : row.items) {
    QWidget* widget = nullptr;
    switch (item.kind) {
      case PanelItemKind::text:
      case PanelItemKind::hint: {
        auto* plain = new QLabel(text(item.text), line);
        plain->setFont(item.kind == PanelItemKind::hint ? theme::monoFont(10)
                                                        : theme::monoFont(13));
        plain->setProperty("hint", item.kind == PanelItemKind::hint);
        widget = plain;
        break;
      }
      case PanelItemKind::valueField:
      case PanelItemKind::choice:
      case PanelItemKind::chooser:
      case PanelItemKind::chip: {
        const QString shown = item.kind == PanelItemKind::chooser
                                  ? text(item.text) + QStringLiteral(" ") +
                                        QString::fromUtf8(selection::kChooserCaret)
                                  : text(item.text);
        if (!item.command) {
          widget = new QLabel(shown, line);
          break;
        }
        QPushButton* button =
            commandButton(shown, accessibleNameFor(row, item), *item.command, line);
        button->setFont(theme::monoFont(item.kind == PanelItemKind::chip ? 11 : 13));
        const char* property = item.kind == PanelItemKind::valueField ? "valueField"
                               : item.kind == PanelItemKind::choice   ? "choice"
                               : item.kind == PanelItemKind::chooser  ? "chooser"
                                                                      : "chip";
        button->setProperty(property, true);
        if (item.kind == PanelItemKind::choice || item.kind == PanelItemKind::chip) {
          button->setCheckable(true);
          button->setChecked(item.marked);
        }
        widget = button;
        break;
      }
    }
    items->addWidget(widget);
  }
  items->addStretch(1);
  outer->addLayout(items);
  return line;
}

QPushButton* SelectionPanelBody::commandButton(const QString& shown, const QString& accessibleName,
                                               const selection::PanelCommand& command,
                                               QWidget* parent) {
  auto* button = new QPushButton(shown, parent);
  button->setAccessibleName(accessibleName);
  button->setToolTip(accessibleName);
  button->setCursor(Qt::PointingHandCursor);
  button->setFocusPolicy(Qt::TabFocus);
  connect(button, &QPushButton::clicked, this, [this, button, command] { run(command, button); });
  return button;
}

void SelectionPanelBody::run(const selection::PanelCommand& command, QWidget* anchor) {
  if (const auto* picker = std::get_if<selection::PickerCommand>(&command)) {
    if (auto described = selection::pickerFor(controller_.currentConfig(), *picker,
                                              controller_.positionReferences())) {
      // A press on its own field toggles the editor rather than closing it as outside.
      events_.treatPressesAsInside(anchor, editor_);
      editor_->open(*described, anchor);
    }
    return;
  }
  if (const auto* menu = std::get_if<selection::OpenReferenceMenuCommand>(&command)) {
    openReferenceMenu(*menu, anchor);
    return;
  }
  controller_.runPanelCommand(command);
}

void SelectionPanelBody::openReferenceMenu(const selection::OpenReferenceMenuCommand& command,
                                           QWidget* anchor) {
  const bool window = command.kind == selection::OpeningKind::window;
  auto& design = controller_.currentConfig();
  auto& references = controller_.positionReferences();
  const auto items = window ? selection::windowReferenceMenu(design, command.index, references)
                            : selection::doorReferenceMenu(design, command.index, references);
  if (!items) return;
  auto* menu = new QMenu(anchor);
  menu->setObjectName(QStringLiteral("selection-reference-menu"));
  menu->setAccessibleName(QStringLiteral("Position reference"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->setStyleSheet(
      QStringLiteral("QMenu { background: %1; color: %2; border: 1px solid %3; padding: 4px; }"
                     "QMenu::item { padding: 5px 16px 5px 24px; }"
                     "QMenu::item:selected { background: %4; }"
                     "QMenu::item:disabled { color: %5; }")
          .arg(theme::css(theme::kSolidPanelBackground), theme::css(theme::kText),
               theme::css(theme::kBorder), theme::css(theme::kAccentGlow),
               theme::css(QColor(0x80, 0x88, 0x94))));
  for (const selection::RefMenuItem& item : *items) {
    QAction* action = menu->addAction(text(item.label));
    action->setCheckable(item.active);
    action->setChecked(item.active);
    action->setEnabled(!item.disabled);
    const std::string value = item.value;
    const int index = command.index;
    connect(action, &QAction::triggered, this, [this, window, index, value] {
      auto& record = controller_.currentConfig();
      auto& refs = controller_.positionReferences();
      controller_.followOutcome(
          window
              ? selection::pickWindowReference(record, index, value, refs, controller_.recordUndo())
              : selection::pickDoorReference(record, index, value, refs, controller_.recordUndo()));
      // The snap is one undo step of its own; the menu's release may have come first.
      controller_.endEdit();
    });
  }
  menu->popup(anchor->mapToGlobal(QPoint(0, anchor->height())));
}

}  // namespace tindrel::ui
