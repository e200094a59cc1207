#include "ui/designs/designs_dropdown.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "model/recent_files.h"
#include "model/saved_designs.h"
#include "model/working_snapshot.h"
#include "presenters/saved_design_rows.h"
#include "ui/design/design_document.h"
#include "ui/designs/name_field.h"
#include "ui/workspace/qt_text.h"
#include "ui/workspace/theme.h"

namespace tindrel::ui {

namespace {

QLabel* rowText(const QString& text, const QString& colour, int size, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(theme::monoFont(size));
  label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

QToolButton* rowButton(const QString& text, const QString& tooltip, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(text);
  button->setToolTip(tooltip);
  button->setAccessibleName(tooltip);
  button->setCursor(Qt::PointingHandCursor);
  button->setStyleSheet(
      QStringLiteral("QToolButton { color: %1; background: transparent; border: none;"
                     " padding: 0px 4px; }"
                     "QToolButton:hover { color: %2; }")
          .arg(theme::css(theme::kDimText), theme::css(theme::kText)));
  return button;
}

QIcon plusIcon() {
  QPixmap pixmap(12, 12);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QPen(QColor(theme::kAccent), 2));
  painter.drawLine(6, 1, 6, 11);
  painter.drawLine(1, 6, 11, 6);
  return QIcon(pixmap);
}

// A dot after the name of a design with edits not stored yet.
void markUnsaved(QWidget* row) {
  auto* dot = rowText(QStringLiteral("●"), theme::css(theme::kAccent), 9, row);
  dot->setObjectName(QStringLiteral("snb-unsaved"));
  dot->setToolTip(QStringLiteral("Unsaved changes"));
  dot->setAccessibleName(QStringLiteral("Unsaved changes"));
  static_cast<QHBoxLayout*>(row->layout())->insertWidget(1, dot);
}

QString rowStyle(bool active) {
  return QStringLiteral("#snb-row { background: %1; border: 1px solid %2; border-radius: 6px; }")
      .arg(active ? theme::css(theme::kAccentGlow) : QStringLiteral("transparent"),
           active ? theme::css(theme::kBrightBorder) : QStringLiteral("transparent"));
}

}  // namespace

DesignsDropdown::DesignsDropdown(const DesignDocument& document, model::KeyValueStore& store,
                                 QWidget* parent)
    : QFrame(parent),
      document_(document),
      store_(store),
      empty_(new QLabel(QString::fromUtf8(presenters::kNoSavedDesignsText), this)),
      list_(new QWidget(this)),
      rows_(new QVBoxLayout(list_)),
      recentTitle_(new QLabel(QStringLiteral("Recent files"), this)),
      recent_(new QVBoxLayout),
      actions_(new QVBoxLayout) {
  setObjectName(QStringLiteral("shed-dropdown"));
  setAccessibleName(QStringLiteral("My designs"));
  setStyleSheet(QStringLiteral("#shed-dropdown { background: %1; border: 1px solid %2;"
                               " border-radius: 10px; }")
                    .arg(theme::css(theme::kSolidPanelBackground), theme::css(theme::kBorder)));

  auto* newShed = new QPushButton(plusIcon(), QStringLiteral("New shed"), this);
  newShed->setObjectName(QStringLiteral("snb-new"));
  newShed->setCursor(Qt::PointingHandCursor);
  newShed->setFont(theme::monoFont(12));
  newShed->setStyleSheet(
      QStringLiteral("QPushButton { color: %1; background: transparent; border: none;"
                     " text-align: left; padding: 6px 4px; }"
                     "QPushButton:hover { background: %2; border-radius: 6px; }"
                     "QPushButton:focus { border: 2px solid %3; border-radius: 6px; }")
          .arg(theme::css(theme::kText), theme::css(theme::kAccentGlow),
               theme::css(theme::kFocusOutline)));
  connect(newShed, &QPushButton::clicked, this, &DesignsDropdown::newShedRequested);

  auto* divider = new QFrame(this);
  divider->setFrameShape(QFrame::HLine);
  divider->setStyleSheet(QStringLiteral("color: %1;").arg(theme::css(theme::kBorder)));

  empty_->setObjectName(QStringLiteral("snb-empty"));
  empty_->setWordWrap(true);
  empty_->setStyleSheet(QStringLiteral("color: %1;").arg(theme::css(theme::kDimText)));
  list_->setObjectName(QStringLiteral("snb-list"));
  rows_->setContentsMargins(0, 0, 0, 0);
  rows_->setSpacing(2);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(6);
  layout->addWidget(newShed);
  layout->addWidget(divider);
  layout->addWidget(empty_);
  layout->addWidget(list_);

  auto* filesDivider = new QFrame(this);
  filesDivider->setFrameShape(QFrame::HLine);
  filesDivider->setStyleSheet(QStringLiteral("color: %1;").arg(theme::css(theme::kBorder)));
  layout->addWidget(filesDivider);
  auto* open =
      commandButton(QStringLiteral("Open design file…"), QStringLiteral("snb-open-file"), this);
  open->setToolTip(QStringLiteral("Open design file… (%1)")
                       .arg(QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText)));
  auto* save =
      commandButton(QStringLiteral("Save design file…"), QStringLiteral("snb-save-file"), this);
  save->setToolTip(QStringLiteral("Save design file… (%1)")
                       .arg(QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText)));
  connect(open, &QPushButton::clicked, this, [this] {
    setOpen(false);
    emit openFileRequested();
  });
  connect(save, &QPushButton::clicked, this, [this] {
    setOpen(false);
    emit saveFileRequested();
  });
  layout->addWidget(open);
  layout->addWidget(save);
  recentTitle_->setObjectName(QStringLiteral("snb-recent-title"));
  recentTitle_->setFont(theme::monoFont(10));
  recentTitle_->setStyleSheet(QStringLiteral("color: %1;").arg(theme::css(theme::kDimText)));
  layout->addWidget(recentTitle_);
  recent_->setSpacing(0);
  layout->addLayout(recent_);
  actions_->setSpacing(0);
  layout->addLayout(actions_);
  hide();
}

QPushButton* DesignsDropdown::commandButton(const QString& text, const QString& objectName,
                                            QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(objectName);
  button->setAccessibleName(text);
  button->setCursor(Qt::PointingHandCursor);
  button->setFont(theme::monoFont(12));
  button->setStyleSheet(
      QStringLiteral("QPushButton { color: %1; background: transparent; border: none;"
                     " text-align: left; padding: 5px 4px; }"
                     "QPushButton:disabled { color: %4; }"
                     "QPushButton:hover { background: %2; border-radius: 6px; }"
                     "QPushButton:focus { border: 2px solid %3; border-radius: 6px; }")
          .arg(theme::css(theme::kText), theme::css(theme::kAccentGlow),
               theme::css(theme::kFocusOutline), theme::css(theme::kDimText)));
  return button;
}

QPushButton* DesignsDropdown::addAction(const QString& text, const QString& objectName) {
  auto* button = commandButton(text, objectName, this);
  connect(button, &QPushButton::clicked, this, [this] { setOpen(false); });
  actions_->addWidget(button);
  return button;
}

void DesignsDropdown::rebuildRecentFiles() {
  while (QLayoutItem* item = recent_->takeAt(0)) {
    if (QWidget* widget = item->widget()) {
      widget->hide();
      widget->deleteLater();
    }
    delete item;
  }
  const auto paths = model::recentFiles(store_);
  recentTitle_->setVisible(!paths.empty());
  for (const std::string& stdPath : paths) {
    const QString path = qs(stdPath);
    const QFileInfo info(path);
    auto* row = commandButton(info.fileName(), QStringLiteral("snb-recent"), this);
    row->setAccessibleName(path);
    // A file that has gone stays listed, greyed, so its disappearance is noticed.
    const bool present = info.isFile();
    row->setEnabled(present);
    row->setToolTip(present ? path : path + QStringLiteral(" (not found)"));
    connect(row, &QPushButton::clicked, this, [this, path] {
      setOpen(false);
      emit recentFileChosen(path);
    });
    recent_->addWidget(row);
  }
}

void DesignsDropdown::setOpen(bool open) {
  if (open) rebuild();
  setVisible(open);
  if (open) raise();
  if (open_ == open) return;
  open_ = open;
  emit openChanged(open);
}

void DesignsDropdown::rebuild() {
  while (QLayoutItem* item = rows_->takeAt(0)) {
    if (QWidget* widget = item->widget()) {
      widget->hide();
      widget->deleteLater();
    }
    delete item;
  }
  const std::optional<std::string> activeId =
      manager_ != nullptr ? manager_->activeDesignId() : std::nullopt;
  const auto rows =
      presenters::designsDropdownRows(document_.record(), model::readSavedDesigns(store_),
                                      model::loadWorkingShed(store_), activeId);
  for (const presenters::DesignRow& row : rows) {
    const QString id = qs(row.id);
    QWidget* widget = nullptr;
    switch (row.kind) {
      case presenters::DesignRow::Kind::Live:
      case presenters::DesignRow::Kind::ActiveSaved:
        widget = liveOrActiveRow(id, qs(row.name), qs(row.dimensions),
                                 row.kind == presenters::DesignRow::Kind::ActiveSaved);
        break;
      case presenters::DesignRow::Kind::WorkingShed: {
        widget = clickableRow(qs(row.name), qs(row.dimensions), qs(row.tooltip));
        connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, this, [this] {
          emit restoreWorkingShedRequested();
          setOpen(false);
        });
        break;
      }
      case presenters::DesignRow::Kind::Saved: {
        auto* button =
            static_cast<QPushButton*>(clickableRow(qs(row.name), qs(row.dimensions), {}));
        auto* layout = static_cast<QHBoxLayout*>(button->layout());
        auto* rename = rowButton(QStringLiteral("✎"), QStringLiteral("Rename"), button);
        auto* remove = rowButton(QStringLiteral("×"), QStringLiteral("Delete"), button);
        layout->addWidget(rename);
        layout->addWidget(remove);
        const std::string stdId = row.id;
        connect(rename, &QToolButton::clicked, this, [this, stdId] {
          if (manager_ != nullptr) manager_->promptRenameDesign(stdId);
        });
        connect(remove, &QToolButton::clicked, this, [this, stdId] {
          if (manager_ != nullptr) manager_->promptDeleteDesign(stdId);
        });
        connect(button, &QPushButton::clicked, this, [this, id] { switchTo(id); });
        widget = button;
        break;
      }
    }
    if (!row.id.empty() && manager_ != nullptr && manager_->hasUnsavedChanges(row.id)) {
      markUnsaved(widget);
    }
    rows_->addWidget(widget);
  }
  // The current design always has a row, so in practice the text stays hidden.
  empty_->setVisible(rows.empty());
  rebuildRecentFiles();
  // The new rows count only once the layout has run; the width is the caller's.
  layout()->activate();
  resize(width(), sizeHint().height());
}

QWidget* DesignsDropdown::liveOrActiveRow(const QString& id, const QString& name,
                                          const QString& dimensions, bool saved) {
  auto* row = new QFrame(list_);
  row->setObjectName(QStringLiteral("snb-row"));
  row->setProperty("active", true);
  row->setToolTip(QStringLiteral("Click name to rename"));
  row->setStyleSheet(rowStyle(true));
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(6);

  auto* field = new NameField(name, row);
  field->setObjectName(QStringLiteral("snb-rename"));
  field->setAccessibleName(QStringLiteral("Rename design"));
  field->setSelectAllOnFocus(true);
  field->setCursorPosition(0);  // a long name shows its beginning
  field->setFont(theme::monoFont(12));
  field->setStyleSheet(
      QStringLiteral("QLineEdit { color: %1; background: transparent; border: none; }"
                     "QLineEdit:focus { border-bottom: 1px solid %2; }")
          .arg(theme::css(theme::kText), theme::css(theme::kAccent)));
  layout->addWidget(field, 1);
  layout->addWidget(rowText(dimensions, theme::css(theme::kDimText), 11, row));
  auto* tag = rowText(QStringLiteral("current"), theme::css(theme::kAccent), 10, row);
  tag->setObjectName(QStringLiteral("snb-current"));
  layout->addWidget(tag);

  const std::string stdId = id.toStdString();
  // Leaving the field commits once; Enter leaves it.
  auto committed = std::make_shared<bool>(false);
  const auto commit = [this, field, committed, saved, stdId] {
    if (*committed) return;
    *committed = true;
    const QString text = field->text();
    if (saved && manager_ != nullptr) manager_->renameDesign(stdId, text.toStdString());
    emit nameCommitted(text);
    rebuild();
  };
  connect(field, &QLineEdit::returnPressed, this, commit);
  connect(field, &NameField::left, this, commit);
  connect(field, &NameField::escapePressed, this, [field, name, commit] {
    field->setText(name);
    commit();
  });

  if (saved) {
    auto* remove = rowButton(QStringLiteral("×"), QStringLiteral("Delete"), row);
    layout->addWidget(remove);
    connect(remove, &QToolButton::clicked, this, [this, stdId] {
      if (manager_ != nullptr) manager_->promptDeleteDesign(stdId);
    });
  }
  return row;
}

QWidget* DesignsDropdown::clickableRow(const QString& name, const QString& dimensions,
                                       const QString& tooltip) {
  auto* row = new QPushButton(list_);
  row->setObjectName(QStringLiteral("snb-row"));
  row->setProperty("active", false);
  row->setCursor(Qt::PointingHandCursor);
  row->setToolTip(tooltip);
  row->setAccessibleName(name + QStringLiteral(", ") + dimensions);
  row->setStyleSheet(rowStyle(false) +
                     QStringLiteral("#snb-row:hover { background: %1; }"
                                    "#snb-row:focus { border: 2px solid %2; }")
                         .arg(theme::css(theme::kAccentGlow), theme::css(theme::kFocusOutline)));
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(6);
  layout->addWidget(rowText(name, theme::css(theme::kText), 12, row), 1);
  layout->addWidget(rowText(dimensions, theme::css(theme::kDimText), 11, row));
  row->setMinimumHeight(layout->sizeHint().height());
  return row;
}

void DesignsDropdown::switchTo(const QString& id) {
  // The working shed is written first, so switching back finds it as it was left.
  emit aboutToSwitchDesign();
  if (manager_ != nullptr && manager_->switchDesign(id.toStdString())) emit designSwitched();
  setOpen(false);
}

}  // namespace tindrel::ui
