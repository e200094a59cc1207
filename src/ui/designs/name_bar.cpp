#include "ui/designs/name_bar.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

#include "model/working_snapshot.h"
#include "ui/design/design_document.h"
#include "ui/designs/name_field.h"
#include "ui/workspace/theme.h"

namespace tindrel::ui {

NameBar::NameBar(const DesignDocument& document, QWidget* parent)
    : QWidget(parent),
      document_(document),
      label_(new QPushButton(QStringLiteral("10x16 Shed"), this)),
      field_(new NameField(this)),
      chevron_(new QToolButton(this)),
      trailing_(new QHBoxLayout) {
  setObjectName(QStringLiteral("shed-name-bar"));
  setAccessibleName(QStringLiteral("Design name"));

  label_->setObjectName(QStringLiteral("shed-name-label"));
  label_->setFlat(true);
  label_->setCursor(Qt::IBeamCursor);
  label_->setToolTip(QStringLiteral("Click to rename"));
  label_->setFont(theme::monoFont(14, true));
  label_->setStyleSheet(
      QStringLiteral("QPushButton { color: %1; background: transparent; border: none;"
                     " text-align: left; padding: 4px 2px; }"
                     "QPushButton:focus { border: 2px solid %2; border-radius: 4px; }")
          .arg(theme::css(theme::kText), theme::css(theme::kFocusOutline)));

  field_->setObjectName(QStringLiteral("shed-name-input"));
  field_->setPlaceholderText(QStringLiteral("10x16 Shed"));
  field_->setAccessibleName(QStringLiteral("Design name"));
  field_->setFont(theme::monoFont(14, true));
  field_->setStyleSheet(
      QStringLiteral("QLineEdit { color: %1; background: %2; border: 1px solid %3;"
                     " border-radius: 6px; padding: 3px 6px; }")
          .arg(theme::css(theme::kText), theme::css(theme::kSolidPanelBackground),
               theme::css(theme::kBrightBorder)));
  field_->hide();

  chevron_->setObjectName(QStringLiteral("shed-dropdown-btn"));
  chevron_->setArrowType(Qt::DownArrow);
  chevron_->setCheckable(true);
  chevron_->setToolTip(QStringLiteral("My designs"));
  chevron_->setAccessibleName(QStringLiteral("My designs"));
  chevron_->setStyleSheet(
      QStringLiteral("QToolButton { background: transparent; border: none; padding: 4px; }"
                     "QToolButton:checked { background: %1; border-radius: 6px; }"
                     "QToolButton:focus { border: 2px solid %2; border-radius: 6px; }")
          .arg(theme::css(theme::kAccentGlow), theme::css(theme::kFocusOutline)));

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(label_, 1);
  layout->addWidget(field_, 1);
  layout->addWidget(chevron_);
  layout->addLayout(trailing_);

  connect(label_, &QPushButton::clicked, this, &NameBar::editShedName);
  connect(chevron_, &QToolButton::clicked, this, [this] {
    chevron_->setChecked(!chevron_->isChecked());  // the caller marks it through setDropdownOpen
    emit dropdownButtonClicked();
  });
  connect(field_, &QLineEdit::returnPressed, this, &NameBar::finishEditing);
  connect(field_, &NameField::left, this, &NameBar::finishEditing);
  connect(field_, &NameField::escapePressed, this, [this] {
    // Back to the stored name, so leaving the field keeps the name as it was.
    field_->setText(
        QString::fromStdString(model::stringAt(document_.record(), "NAME").value_or("")));
    finishEditing();
  });

  refresh();
  connect(&document_, &DesignDocument::changed, this, &NameBar::refresh);
}

void NameBar::editShedName() {
  field_->setText(QString::fromStdString(model::shedName(document_.record())));
  editing_ = true;
  label_->hide();
  field_->show();
  field_->setFocus(Qt::MouseFocusReason);
  field_->selectAll();
}

void NameBar::finishEditing() {
  if (!editing_) return;
  editing_ = false;
  const QString text = field_->text();
  emit nameCommitted(text);
  field_->hide();
  label_->show();
  refresh();
}

void NameBar::refresh() {
  label_->setText(QString::fromStdString(model::shedName(document_.record())));
  label_->setAccessibleName(QStringLiteral("Design name: ") + label_->text());
}

void NameBar::setDropdownOpen(bool open) {
  chevron_->setChecked(open);
}

}  // namespace tindrel::ui
