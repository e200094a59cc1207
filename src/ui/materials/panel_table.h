#pragma once
// The plain tables of the materials panel: transparent, without grid or focus, monospace,
// group headings in the accent colour across the whole row, and as tall as their rows (the
// panel's body scrolls, not the table).
#include <QString>
#include <QStringList>
#include <optional>

class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace tindrel::ui {

// Column 0 stretches and is aligned left; the others fit their contents and align right.
QTableWidget* makePanelTable(const QStringList& headers, QWidget* parent);

// A read-only cell.
QTableWidgetItem* panelCell(const QString& text, Qt::Alignment alignment);

// Appends a row spanning every column in the accent colour, and returns its index.
int addGroupHeading(QTableWidget& table, const QString& text);

// Makes the table exactly as tall as its header and rows.
void fitTableHeight(QTableWidget& table);

// "$1738.86", or "–" when there is no price.
QString priceText(const std::optional<double>& amount);

}  // namespace tindrel::ui
