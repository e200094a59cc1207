// The cut list and the shopping list of the takeoff, as tables that run over as many pages as
// they need.
#include <QFontMetricsF>

#include "materials/estimate_text.h"
#include "materials/takeoff_text.h"
#include "plans/drafting.h"
#include "plans/sheets.h"

namespace tindrel::plans {

namespace {

constexpr double kRowHeight = 11;
constexpr double kHeadingHeight = 16;

QString text(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

QString money(double amount) {
  return QStringLiteral("$") + QString::fromStdString(materials::formatMoney(amount));
}

QFont tableFont(double size, bool bold = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(size);
  font.setBold(bold);
  return font;
}

}  // namespace

TableSheet cutListTable(const PlansContext& c) {
  TableSheet table{QStringLiteral("CUT LIST"),
                   {{QStringLiteral("Size"), 0.12},
                    {QStringLiteral("Member"), 0.34},
                    {QStringLiteral("Length"), 0.2, true},
                    {QStringLiteral("Ends (off square)"), 0.22, true},
                    {QStringLiteral("Qty"), 0.12, true}},
                   {}};
  std::string_view size;
  for (const materials::MemberGroup& g : c.takeoff.members) {
    if (g.size != size) {
      table.rows.push_back({{text(g.size) + QStringLiteral(" lumber")}, true});
      size = g.size;
    }
    table.rows.push_back({{text(g.size), partLabel(g.part), lengthText(g.length / 12, c.units),
                           QString::fromStdString(materials::cutEnds(g.angleStart, g.angleEnd)),
                           QString::number(g.count)}});
  }
  if (!c.takeoff.sheets.empty()) {
    table.rows.push_back({{QStringLiteral("Sheet goods (face area)")}, true});
    for (const engine::SheetArea& s : c.takeoff.sheets) {
      table.rows.push_back(
          {{QString(), partLabel(s.part), QString(),
            QString::number(s.area, 'f', 1) + QStringLiteral(" sq ft"), QString()}});
    }
  }
  return table;
}

TableSheet shoppingListTable(const PlansContext& c) {
  TableSheet table{QStringLiteral("SHOPPING LIST"),
                   {{QStringLiteral("Item"), 0.46},
                    {QStringLiteral("Quantity"), 0.18, true},
                    {QStringLiteral("Unit price"), 0.18, true},
                    {QStringLiteral("Cost"), 0.18, true}},
                   {}};
  table.rows.push_back({{QStringLiteral("Lumber, at the catalogue's stock lengths")}, true});
  for (const materials::SizeTakeoff& s : c.takeoff.sizes) {
    for (const materials::StockPurchase& p : s.purchases) {
      table.rows.push_back(
          {{QStringLiteral("%1 × %2").arg(text(s.size), lengthText(p.length / 12, c.units)),
            QString::number(p.boards) + QStringLiteral(" boards"), money(p.unitCost),
            money(p.cost)}});
    }
    if (!s.sold && s.pieces > 0) {
      table.rows.push_back(
          {{text(s.size) + QStringLiteral(" (not in the catalogue)"),
            QString::number(s.pieces) + QStringLiteral(" pieces"), QString(), QString()}});
    }
  }
  double total = c.takeoff.cost;
  const char* group = nullptr;
  for (const materials::EstimateRow& row : materials::estimateRows(c.estimate)) {
    if (std::string_view(row.group) == "lumber") continue;  // bought by the takeoff above
    if (!group || std::string_view(group) != row.group) {
      group = row.group;
      QString heading = QString::fromLatin1(group);
      heading[0] = heading[0].toUpper();
      table.rows.push_back({{heading}, true});
    }
    table.rows.push_back(
        {{QString::fromStdString(row.shown.item), QString::fromStdString(row.shown.quantity),
          row.unitCost ? money(*row.unitCost) : QString(),
          row.cost ? money(*row.cost) : QString()}});
    total += row.cost.value_or(0);
  }
  table.rows.push_back(
      {{QStringLiteral("Total of this list"), QString(), QString(), money(total)}, true});
  table.rows.push_back({{QStringLiteral("Cutting plan: what to cut from each board")}, true});
  for (const materials::SizeTakeoff& s : c.takeoff.sizes) {
    for (const std::string& line : materials::cuttingPlanLines(s)) {
      table.rows.push_back({{QString::fromStdString(line)}});
    }
  }
  return table;
}

int tableRowsPerPage(const QRectF& area) {
  return std::max(1, static_cast<int>((area.height() - kHeadingHeight - 40) / kRowHeight));
}

void drawTablePage(QPainter& painter, const QRectF& area, const TableSheet& table, int first,
                   int count) {
  painter.setPen(Qt::black);
  painter.setFont(tableFont(11, true));
  painter.drawText(QRectF(area.left(), area.top(), area.width(), 20), Qt::AlignLeft | Qt::AlignTop,
                   table.title);
  double y = area.top() + 24;
  const auto columnsAt = [&](const TableRow& row, bool bold) {
    double x = area.left();
    painter.setFont(tableFont(7, bold));
    if (row.cells.size() == 1) {
      painter.drawText(QRectF(x + 2, y, area.width() - 4, kRowHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, row.cells.front());
      return;
    }
    for (std::size_t i = 0; i < table.columns.size() && i < row.cells.size(); ++i) {
      const double w = area.width() * table.columns[i].share;
      painter.drawText(QRectF(x + 3, y, w - 6, kRowHeight),
                       (table.columns[i].right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                       row.cells[i]);
      x += w;
    }
  };
  TableRow headings;
  for (const TableColumn& column : table.columns) headings.cells.push_back(column.heading);
  columnsAt(headings, true);
  y += kRowHeight;
  painter.setPen(QPen(Qt::black, 0.8));
  painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
  y += 2;
  const int end = std::min<int>(first + count, static_cast<int>(table.rows.size()));
  for (int i = first; i < end; ++i) {
    const TableRow& row = table.rows[i];
    if (row.heading) {
      painter.setPen(QPen(Qt::black, 0.3));
      painter.drawLine(QPointF(area.left(), y + kRowHeight), QPointF(area.right(), y + kRowHeight));
    }
    painter.setPen(Qt::black);
    columnsAt(row, row.heading);
    y += kRowHeight;
  }
}

}  // namespace tindrel::plans
