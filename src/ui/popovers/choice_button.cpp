#include "ui/popovers/choice_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/workspace/theme.h"

namespace tindrel::ui {

ChoiceButton::ChoiceButton(const QString& title, const QString& detail, const QString& swatch,
                           QWidget* parent)
    : QPushButton(parent) {
  setCheckable(true);
  setCursor(Qt::PointingHandCursor);
  setAccessibleName(title);
  setAccessibleDescription(detail);
  if (!detail.isEmpty()) setToolTip(detail);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(10, 6, 10, 6);
  row->setSpacing(8);
  if (!swatch.isEmpty()) {
    auto* chip = new QLabel(this);
    chip->setFixedSize(22, 22);
    chip->setStyleSheet(
        QStringLiteral("background: %1; border: 1px solid rgba(140, 160, 180, 0.35); "
                       "border-radius: 4px;")
            .arg(swatch));
    chip->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(chip);
  }
  auto* text = new QVBoxLayout;
  text->setSpacing(1);
  auto* name = new QLabel(title, this);
  name->setFont(theme::monoFont(12, true));
  name->setAttribute(Qt::WA_TransparentForMouseEvents);
  text->addWidget(name);
  if (!detail.isEmpty()) {
    auto* line = new QLabel(detail, this);
    line->setProperty("dim", true);
    line->setWordWrap(true);
    line->setFont(theme::monoFont(10));
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    text->addWidget(line);
  }
  row->addLayout(text, 1);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

namespace {
constexpr int kLeastHeight = 34;  // a comfortable pointer target even without a detail line
}

QSize ChoiceButton::sizeHint() const {
  const QSize hint = layout()->sizeHint();
  return {hint.width(), std::max(hint.height(), kLeastHeight)};
}

QSize ChoiceButton::minimumSizeHint() const {
  const QSize least = layout()->minimumSize();
  return {least.width(), std::max(least.height(), kLeastHeight)};
}

}  // namespace tindrel::ui
