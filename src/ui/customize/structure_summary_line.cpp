#include "ui/customize/structure_summary_line.h"

#include <QLabel>
#include <QVBoxLayout>

#include "structure/check_text.h"
#include "ui/design/design_controller.h"
#include "ui/workspace/qt_text.h"
#include "ui/workspace/theme.h"

namespace tindrel::ui {

namespace {

struct Verdict {
  const char* words;
  QColor colour;
};

Verdict verdictOf(structure::Tint tint) {
  switch (tint) {
    case structure::Tint::red:
      return {"Fails", theme::kFailText};
    case structure::Tint::amber:
      return {"Near its limit", theme::kNearLimitText};
    case structure::Tint::none:
      break;
  }
  return {"Passes", theme::kAccent};
}

QLabel* lineLabel(QWidget* parent, int pixelSize, bool bold) {
  auto* label = new QLabel(parent);
  label->setFont(theme::monoFont(pixelSize, bold));
  label->setWordWrap(true);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

}  // namespace

StructureSummaryLine::StructureSummaryLine(DesignController& controller, QWidget* parent)
    : QPushButton(parent),
      controller_(controller),
      verdict_(lineLabel(this, 11, true)),
      line_(lineLabel(this, 12, false)) {
  setObjectName(QStringLiteral("structure-summary-line"));
  setToolTip(QStringLiteral("Show the structure check of every member"));
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->setSpacing(2);
  layout->addWidget(verdict_);
  layout->addWidget(line_);
  connect(&controller_, &DesignController::rebuilt, this, &StructureSummaryLine::refresh);
  refresh();
}

QString StructureSummaryLine::verdict() const {
  return verdict_->text();
}

QString StructureSummaryLine::line() const {
  return line_->text();
}

QSize StructureSummaryLine::sizeHint() const {
  return layout()->sizeHint();
}

QSize StructureSummaryLine::minimumSizeHint() const {
  return layout()->minimumSize();
}

int StructureSummaryLine::heightForWidth(int width) const {
  return layout()->heightForWidth(width);
}

void StructureSummaryLine::refresh() {
  const structure::StructureCheck& check = controller_.structureCheck();
  const structure::MemberCheck* worst = structure::worstMember(check);
  setVisible(worst != nullptr);
  if (worst == nullptr) return;
  tint_ = structure::tintOf(*worst);
  const Verdict verdict = verdictOf(tint_);
  const QString text = qs(structure::summaryLine(check));
  verdict_->setText(QString::fromUtf8(verdict.words).toUpper());
  line_->setText(text);
  const QString colour = theme::css(verdict.colour);
  verdict_->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
  line_->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
  setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: 1px solid %1;"
                               " border-radius: 6px; text-align: left; }"
                               "QPushButton:hover { background: %2; }"
                               "QPushButton:focus { border: 2px solid %3; }")
                    .arg(theme::css(QColor(verdict.colour.red(), verdict.colour.green(),
                                           verdict.colour.blue(), 0x66)),
                         theme::css(QColor(verdict.colour.red(), verdict.colour.green(),
                                           verdict.colour.blue(), 0x1f)),
                         theme::css(theme::kFocusOutline)));
  setAccessibleName(QStringLiteral("Structure ") + QString::fromUtf8(verdict.words).toLower() +
                    QStringLiteral(": ") + text);
  updateGeometry();
}

}  // namespace tindrel::ui
