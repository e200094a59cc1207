#include "ui/customize/summary_hint_line.h"

#include <QHBoxLayout>
#include <QLabel>

#include "ui/workspace/theme.h"

namespace tindrel::ui {

SpecsHintLine::SpecsHintLine(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("specs-hint"));
  setAccessibleName(QStringLiteral("Click any boxed value to adjust it."));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(5);
  const auto words = [this](const QString& text) {
    auto* label = new QLabel(text, this);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(theme::css(theme::kDimText)));
    return label;
  };
  // Drawn like a boxed value but only a picture of one: it takes no clicks.
  auto* box = words(QStringLiteral("boxed value"));
  box->setFont(theme::monoFont(11));
  box->setStyleSheet(QStringLiteral("color: %1; border: 1px solid %2; border-radius: 4px;"
                                    " padding: 0px 4px;")
                         .arg(theme::css(theme::kText), theme::css(theme::kBrightBorder)));
  layout->addWidget(words(QStringLiteral("Click any")));
  layout->addWidget(box);
  layout->addWidget(words(QStringLiteral("to adjust it.")));
  layout->addStretch(1);
}

}  // namespace tindrel::ui
