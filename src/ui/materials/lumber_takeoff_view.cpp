#include "ui/materials/lumber_takeoff_view.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string>

#include "materials/takeoff_text.h"
#include "ui/materials/panel_table.h"
#include "ui/workspace/qt_text.h"
#include "ui/workspace/theme.h"

namespace tindrel::ui {

namespace {

enum Column { kStock, kBoards, kCost, kWaste, kGap, kColumns };

// A plan line that is too wide breaks after a comma or before the offcut, and continues
// indented, so no piece length is split.
QString wrapped(const QString& line, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(line) <= width) return line;
  QStringList chunks;
  qsizetype start = 0;
  for (qsizetype at = 0; at < line.size(); ++at) {
    if (line.mid(at, 2) == QStringLiteral(", ")) {
      chunks << line.mid(start, at + 2 - start);
      start = at + 2;
    } else if (line.mid(at, 3) == QStringLiteral(" — ")) {
      chunks << line.mid(start, at - start);
      start = at;
    }
  }
  chunks << line.mid(start);
  const QString indent = QStringLiteral("    ");
  QStringList lines{chunks.front()};
  for (qsizetype i = 1; i < chunks.size(); ++i) {
    if (metrics.horizontalAdvance(lines.back() + chunks[i]) <= width) {
      lines.back() += chunks[i];
    } else {
      lines.back() = lines.back().trimmed();
      lines << indent + chunks[i].trimmed();
    }
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

LumberTakeoffView::LumberTakeoffView(int lineWidth, QWidget* parent)
    : QWidget(parent), lineWidth_(lineWidth) {
  setObjectName(QStringLiteral("lumber-takeoff"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);

  shopping_ =
      makePanelTable({QStringLiteral("Stock"), QStringLiteral("Boards"), QStringLiteral("Cost"),
                      QStringLiteral("Waste"), QStringLiteral("Gap")},
                     this);
  shopping_->setObjectName(QStringLiteral("lumber-shopping-list"));
  shopping_->setAccessibleName(QStringLiteral("Lumber shopping list"));
  shopping_->horizontalHeaderItem(kWaste)->setToolTip(
      QStringLiteral("Share of the bought length left as offcuts and sawdust"));
  shopping_->horizontalHeaderItem(kGap)->setToolTip(
      QStringLiteral("How much more the plan costs than the least any plan could"));
  layout->addWidget(shopping_);

  total_ = new QLabel(this);
  total_->setObjectName(QStringLiteral("lumber-total"));
  total_->setFont(theme::monoFont(13, true));
  total_->setAlignment(Qt::AlignRight);
  layout->addSpacing(6);
  layout->addWidget(total_);

  bound_ = new QLabel(this);
  bound_->setObjectName(QStringLiteral("lumber-bound"));
  bound_->setProperty("dim", true);
  bound_->setFont(theme::monoFont(11));
  bound_->setAlignment(Qt::AlignRight);
  layout->addWidget(bound_);

  notes_ = new QLabel(this);
  notes_->setObjectName(QStringLiteral("lumber-notes"));
  notes_->setAccessibleName(QStringLiteral("Splices and unpriced sizes"));
  notes_->setProperty("dim", true);
  notes_->setWordWrap(true);
  notes_->setFont(theme::sansFont(12));
  layout->addSpacing(8);
  layout->addWidget(notes_);

  auto* planHeading = new QLabel(QStringLiteral("CUTTING PLAN"), this);
  planHeading->setProperty("heading", true);
  planHeading->setFont(theme::monoFont(11, true));
  layout->addSpacing(10);
  layout->addWidget(planHeading);

  plan_ = new QListWidget(this);
  plan_->setObjectName(QStringLiteral("lumber-plan"));
  plan_->setAccessibleName(QStringLiteral("Cutting plan"));
  plan_->setFocusPolicy(Qt::NoFocus);
  plan_->setSelectionMode(QAbstractItemView::NoSelection);
  plan_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  plan_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  plan_->setFont(theme::monoFont(11));
  layout->addWidget(plan_);
}

void LumberTakeoffView::showTakeoff(const materials::Takeoff& takeoff) {
  showShoppingList(takeoff);
  showPlan(takeoff);
  // The panel's layout holds this view's size from before: it asks again.
  updateGeometry();
}

void LumberTakeoffView::showShoppingList(const materials::Takeoff& takeoff) {
  shopping_->setRowCount(0);
  QStringList notes;
  for (const materials::SizeTakeoff& size : takeoff.sizes) {
    for (const materials::Splice& splice : size.splices) {
      notes << qs(materials::spliceLine(size.size, splice));
    }
    if (!size.sold) {
      notes << QStringLiteral("Not in the price catalogue: ") + qs(materials::unsoldLine(size));
      continue;
    }
    int row = shopping_->rowCount();
    shopping_->insertRow(row);
    const QString cells[kColumns] = {
        qs(std::string(size.size)).toUpper(),
        QString::number(size.plan.boards.size()),
        priceText(size.plan.cost),
        qs(materials::percentText(size.waste)),
        qs(materials::percentText(size.gap)),
    };
    for (int column = 0; column < kColumns; ++column) {
      QTableWidgetItem* cell =
          panelCell(cells[column], column == kStock ? Qt::AlignLeft : Qt::AlignRight);
      cell->setForeground(theme::kAccent);
      shopping_->setItem(row, column, cell);
    }
    for (const materials::StockPurchase& purchase : size.purchases) {
      row = shopping_->rowCount();
      shopping_->insertRow(row);
      const QString stock = qs(materials::feetLabel(purchase.length)) + QStringLiteral(" at ") +
                            priceText(purchase.unitCost);
      shopping_->setItem(row, kStock, panelCell(stock, Qt::AlignLeft));
      shopping_->setItem(row, kBoards, panelCell(QString::number(purchase.boards), Qt::AlignRight));
      shopping_->setItem(row, kCost, panelCell(priceText(purchase.cost), Qt::AlignRight));
    }
  }
  fitTableHeight(*shopping_);
  total_->setText(QStringLiteral("Total  ") + priceText(takeoff.cost));
  bound_->setText(QStringLiteral("lower bound %1 · gap %2 · saw kerf %3 in")
                      .arg(priceText(takeoff.lowerBound), qs(materials::percentText(takeoff.gap)),
                           qs(materials::inchesWithFraction(takeoff.kerf))));
  notes_->setText(notes.join(QLatin1Char('\n')));
  notes_->setVisible(!notes.isEmpty());
}

void LumberTakeoffView::showPlan(const materials::Takeoff& takeoff) {
  plan_->clear();
  const QFontMetrics metrics(plan_->font());
  for (const materials::SizeTakeoff& size : takeoff.sizes) {
    if (!size.sold) continue;
    auto* heading = new QListWidgetItem(qs(std::string(size.size)).toUpper(), plan_);
    heading->setForeground(theme::kAccent);
    heading->setFlags(Qt::ItemIsEnabled);
    for (const std::string& line : materials::cuttingPlanLines(size)) {
      const QString whole = qs(line);
      auto* item = new QListWidgetItem(wrapped(whole, metrics, lineWidth_), plan_);
      item->setData(Qt::AccessibleTextRole, whole);
      item->setFlags(Qt::ItemIsEnabled);
    }
  }
  int height = 2 * plan_->frameWidth();
  for (int row = 0; row < plan_->count(); ++row) height += plan_->sizeHintForRow(row);
  plan_->setFixedHeight(height);
}

}  // namespace tindrel::ui
