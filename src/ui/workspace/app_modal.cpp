#include "ui/workspace/app_modal.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "ui/workspace/accessible_roles.h"
#include "ui/workspace/theme.h"

namespace tindrel::ui {

namespace {

constexpr int kVeilAlpha = 191;  // 75 % of 255
constexpr int kMargin = 28;

QLabel* paragraph(const QString& html, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  label->setFont(theme::sansFont(13));
  label->setText(QStringLiteral("<div style=\"line-height: 160%;\">%1</div>").arg(html));
  return label;
}

// One list item: a faint box with an accent bar along its left edge.
QWidget* listItem(const QString& html, QWidget* parent) {
  auto* box = new QFrame(parent);
  box->setObjectName(QStringLiteral("app-modal-item"));
  box->setAttribute(Qt::WA_StyledBackground);
  box->setStyleSheet(QStringLiteral("#app-modal-item { background: rgba(255, 255, 255, 10); "
                                    "border-left: 3px solid %1; border-radius: 6px; }")
                         .arg(theme::css(theme::kAccent)));
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(10, 6, 10, 6);
  auto* label = new QLabel(box);
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  label->setFont(theme::sansFont(12));
  label->setText(html);
  layout->addWidget(label);
  return box;
}

QPushButton* dialogButton(const char* role, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setProperty("modalRole", role);
  button->setFont(theme::monoFont(12, std::string_view(role) == "primary"));
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

}  // namespace

AppModal::AppModal(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("app-modal-overlay"));
  setAccessibleRole(this, QAccessible::Dialog);
  hide();

  dialog_ = new QFrame(this);
  dialog_->setObjectName(QStringLiteral("app-modal-dialog"));
  dialog_->setAttribute(Qt::WA_StyledBackground);
  auto* layout = new QVBoxLayout(dialog_);
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  layout->setSpacing(0);

  title_ = new QLabel(dialog_);
  title_->setObjectName(QStringLiteral("app-modal-title"));
  title_->setTextFormat(Qt::PlainText);
  title_->setProperty("heading", true);
  title_->setFont(theme::monoFont(14, true));
  title_->setWordWrap(true);
  layout->addWidget(title_);
  layout->addSpacing(12);

  body_ = new QWidget(dialog_);
  body_->setObjectName(QStringLiteral("app-modal-body"));
  bodyLayout_ = new QVBoxLayout(body_);
  bodyLayout_->setContentsMargins(0, 0, 0, 0);
  bodyLayout_->setSpacing(8);
  layout->addWidget(body_);
  layout->addSpacing(20);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(10);
  buttons->addStretch(1);
  secondary_ = dialogButton("secondary", dialog_);
  secondary_->setObjectName(QStringLiteral("app-modal-cancel"));
  primary_ = dialogButton("primary", dialog_);
  primary_->setObjectName(QStringLiteral("app-modal-ok"));
  buttons->addWidget(secondary_);
  buttons->addWidget(primary_);
  layout->addLayout(buttons);

  connect(primary_, &QPushButton::clicked, this, [this] { give(true); });
  connect(secondary_, &QPushButton::clicked, this, [this] { give(false); });
}

void AppModal::setBody(const QString& body) {
  while (QLayoutItem* item = bodyLayout_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  // Paragraph text and lists alternate; each list item becomes its own box.
  static const QRegularExpression list(
      QStringLiteral("<ul[^>]*>(.*?)</ul>"),
      QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression item(
      QStringLiteral("<li[^>]*>(.*?)(?=<li|$)"),
      QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
  qsizetype at = 0;
  const auto addText = [this](const QString& html) {
    if (!html.trimmed().isEmpty()) bodyLayout_->addWidget(paragraph(html.trimmed(), body_));
  };
  for (auto lists = list.globalMatch(body); lists.hasNext();) {
    const QRegularExpressionMatch found = lists.next();
    addText(body.mid(at, found.capturedStart() - at));
    for (auto items = item.globalMatch(found.captured(1)); items.hasNext();) {
      QString text = items.next().captured(1);
      text.remove(QRegularExpression(QStringLiteral("</li>\\s*$"),
                                     QRegularExpression::CaseInsensitiveOption));
      bodyLayout_->addWidget(listItem(text.trimmed(), body_));
    }
    at = found.capturedEnd();
  }
  addText(body.mid(at));
}

void AppModal::ask(const QString& title, const QString& body, const QString& okLabel,
                   const QString& cancelLabel, std::function<void(bool)> answer) {
  title_->setText(title.toUpper());
  setAccessibleName(title);
  setBody(body);
  secondary_->setText(cancelLabel.isEmpty() ? QStringLiteral("Cancel") : cancelLabel);
  primary_->setText(okLabel.isEmpty() ? QStringLiteral("OK") : okLabel);
  // The earlier question, if any, is dropped unanswered.
  answer_ = std::move(answer);
  if (!isVisible()) focusBefore_ = QApplication::focusWidget();
  if (parentWidget() != nullptr) fitTo(parentWidget()->size());
  show();
  raise();
}

void AppModal::give(bool yes) {
  hide();
  // Focus goes back where it was, not to whatever control comes next in the window.
  if (focusBefore_ != nullptr) {
    focusBefore_->setFocus(Qt::OtherFocusReason);
  } else if (QWidget* focused = QApplication::focusWidget(); focused != nullptr) {
    focused->clearFocus();
  }
  std::function<void(bool)> answer = std::exchange(answer_, nullptr);
  if (answer) answer(yes);
}

void AppModal::fitTo(const QSize& area) {
  setGeometry(QRect(QPoint(0, 0), area));
  const int width = std::min(kDialogWidth, area.width() * 9 / 10);
  dialog_->setFixedWidth(width);
  dialog_->adjustSize();
  const QSize size = dialog_->size();
  dialog_->move((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
}

void AppModal::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0, 0, 0, kVeilAlpha));
}

void AppModal::mousePressEvent(QMouseEvent* event) {
  event->accept();
  // Presses on the dialog's own empty space arrive here too; only the veil answers.
  if (!dialog_->geometry().contains(event->position().toPoint())) give(false);
}

}  // namespace tindrel::ui
