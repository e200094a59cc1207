#include "ui/materials_panel.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string>

#include "materials/estimate_text.h"
#include "ui/design_controller.h"
#include "ui/workspace_theme.h"

namespace tindrel::ui {

namespace {

enum Column { kItem, kQty, kUnit, kCost, kColumns };

QString price(const std::optional<double>& amount) {
  return amount ? QStringLiteral("$") + QString::fromStdString(materials::formatMoney(*amount))
                : QStringLiteral("–");
}

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(alignment | Qt::AlignVCenter);
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

}  // namespace

MaterialsPanel::MaterialsPanel(DesignController& controller, QWidget* parent)
    : FloatingPanel(QStringLiteral("materials-panel"), QStringLiteral("Materials"), kWidth, parent),
      controller_(controller) {
  table_ = new QTableWidget(0, kColumns, this);
  table_->setObjectName(QStringLiteral("materials-table"));
  table_->setAccessibleName(QStringLiteral("Materials estimate"));
  table_->setHorizontalHeaderLabels({QStringLiteral("Item"), QStringLiteral("Qty"),
                                     QStringLiteral("Unit"), QStringLiteral("Cost")});
  table_->verticalHeader()->hide();
  table_->setShowGrid(false);
  table_->setFocusPolicy(Qt::NoFocus);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setFont(theme::monoFont(11));
  table_->horizontalHeader()->setFont(theme::monoFont(11, true));
  table_->horizontalHeader()->setSectionResizeMode(kItem, QHeaderView::Stretch);
  for (const int column : {kQty, kUnit, kCost}) {
    table_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  table_->horizontalHeaderItem(kItem)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  table_->verticalHeader()->setDefaultSectionSize(20);
  bodyLayout()->addWidget(table_);

  total_ = new QLabel(this);
  total_->setObjectName(QStringLiteral("materials-total"));
  total_->setFont(theme::monoFont(13, true));
  total_->setAlignment(Qt::AlignRight);
  bodyLayout()->addSpacing(6);
  bodyLayout()->addWidget(total_);

  auto* actions = new QHBoxLayout;
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("materials-status"));
  status_->setProperty("dim", true);
  status_->setWordWrap(true);
  status_->setFont(theme::sansFont(12));
  export_ = new QPushButton(QStringLiteral("Export CSV…"), this);
  export_->setObjectName(QStringLiteral("materials-export-btn"));
  export_->setProperty("panelAction", true);
  export_->setFont(theme::monoFont(12));
  export_->setCursor(Qt::PointingHandCursor);
  actions->addWidget(status_, 1);
  actions->addWidget(export_, 0, Qt::AlignRight | Qt::AlignTop);
  bodyLayout()->addSpacing(8);
  bodyLayout()->addLayout(actions);

  connect(export_, &QPushButton::clicked, this, &MaterialsPanel::chooseFileAndExport);
  connect(&controller_, &DesignController::rebuilt, this, &MaterialsPanel::showEstimate);
  showEstimate();
}

void MaterialsPanel::showEstimate() {
  const materials::MaterialsEstimate& estimate = controller_.estimate();
  table_->setRowCount(0);
  const char* group = nullptr;
  for (const materials::EstimateRow& row : materials::estimateRows(estimate)) {
    int at = table_->rowCount();
    if (group == nullptr || std::string(group) != row.group) {
      group = row.group;
      table_->insertRow(at);
      QTableWidgetItem* heading = cell(QString::fromUtf8(group).toUpper(), Qt::AlignLeft);
      heading->setForeground(theme::kAccent);
      table_->setItem(at, kItem, heading);
      table_->setSpan(at, kItem, 1, kColumns);
      ++at;
    }
    table_->insertRow(at);
    table_->setItem(at, kItem, cell(QString::fromStdString(row.shown.item), Qt::AlignLeft));
    table_->setItem(at, kQty, cell(QString::fromStdString(row.shown.quantity), Qt::AlignRight));
    table_->setItem(at, kUnit, cell(price(row.unitCost), Qt::AlignRight));
    table_->setItem(at, kCost, cell(price(row.cost), Qt::AlignRight));
  }
  // The panel's body scrolls; the table itself shows every row.
  int height = table_->horizontalHeader()->sizeHint().height() + 2;
  for (int r = 0; r < table_->rowCount(); ++r) height += table_->rowHeight(r);
  table_->setFixedHeight(height);
  total_->setText(QStringLiteral("Total  ") + price(estimate.totalCost));
}

bool MaterialsPanel::exportCsv(const QString& path) {
  const std::string csv = materials::formatEstimateCsv(controller_.estimate());
  QSaveFile file(path);
  const bool written =
      file.open(QIODevice::WriteOnly) &&
      file.write(csv.data(), static_cast<qint64>(csv.size())) == static_cast<qint64>(csv.size()) &&
      file.commit();
  if (!written) {
    // A failed commit has already removed the temporary file; the target is untouched.
    status_->setText(QStringLiteral("Could not save %1: %2").arg(path, file.errorString()));
    return false;
  }
  status_->setText(QStringLiteral("Saved %1").arg(QFileInfo(path).fileName()));
  return true;
}

void MaterialsPanel::chooseFileAndExport() {
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Export materials"),
                                                    QStringLiteral("materials.csv"),
                                                    QStringLiteral("CSV files (*.csv)"));
  if (!path.isEmpty()) exportCsv(path);
}

}  // namespace tindrel::ui
