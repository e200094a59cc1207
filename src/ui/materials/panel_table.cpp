#include "ui/materials/panel_table.h"

#include <QHeaderView>
#include <QTableWidget>

#include "materials/estimate_text.h"
#include "ui/workspace/theme.h"

namespace tindrel::ui {

QTableWidget* makePanelTable(const QStringList& headers, QWidget* parent) {
  auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
  table->setHorizontalHeaderLabels(headers);
  table->verticalHeader()->hide();
  table->setShowGrid(false);
  table->setFocusPolicy(Qt::NoFocus);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setFont(theme::monoFont(11));
  QHeaderView* header = table->horizontalHeader();
  header->setFont(theme::monoFont(11, true));
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int column = 1; column < table->columnCount(); ++column) {
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  header->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  table->horizontalHeaderItem(0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  table->verticalHeader()->setDefaultSectionSize(20);
  return table;
}

QTableWidgetItem* panelCell(const QString& text, Qt::Alignment alignment) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(alignment | Qt::AlignVCenter);
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

int addGroupHeading(QTableWidget& table, const QString& text) {
  const int row = table.rowCount();
  table.insertRow(row);
  QTableWidgetItem* heading = panelCell(text, Qt::AlignLeft);
  heading->setForeground(theme::kAccent);
  table.setItem(row, 0, heading);
  table.setSpan(row, 0, 1, table.columnCount());
  return row;
}

void fitTableHeight(QTableWidget& table) {
  int height = table.horizontalHeader()->sizeHint().height() + 2;
  for (int row = 0; row < table.rowCount(); ++row) height += table.rowHeight(row);
  table.setFixedHeight(height);
}

QString priceText(const std::optional<double>& amount) {
  return amount ? QStringLiteral("$") + QString::fromStdString(materials::formatMoney(*amount))
                : QStringLiteral("–");
}

}  // namespace tindrel::ui
