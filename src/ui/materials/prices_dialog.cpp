#include "ui/materials/prices_dialog.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>
#include <vector>

#include "materials/csv_reader.h"
#include "materials/price_list_csv.h"
#include "ui/workspace/qt_text.h"
#include "ui/workspace/theme.h"

namespace tindrel::ui {

namespace {

constexpr int kWindowMargin = 40;  // pixels left around the dialog in a small window

enum Column { kItem, kLength, kUnit, kPrice, kColumns };
constexpr const char* kColumnNames[] = {"Item", "Length", "Unit", "Price"};
// The header and the currency line come before the table's rows in the file the table reads as.
constexpr int kLinesBeforeRows = 2;

QString csvField(const QString& text) {
  if (!text.contains(',') && !text.contains('"')) return text;
  QString quoted = text;
  quoted.replace('"', QStringLiteral("\"\""));
  return '"' + quoted + '"';
}

// Splits one written line of a price file back into its cells.
QStringList cellsOf(const materials::CsvRecord& record) {
  QStringList cells;
  for (const materials::CsvField& field : record.fields) cells << qs(field.text);
  return cells;
}

}  // namespace

PricesDialog::PricesDialog(const materials::PriceList& list, QWidget* parent)
    : QDialog(parent), accepted_(list) {
  setObjectName(QStringLiteral("prices-dialog"));
  setWindowTitle(QStringLiteral("Prices"));
  setAccessibleName(QStringLiteral("Prices"));
  // Within the window it belongs to, with a margin, down to the 900 × 600 minimum: the table
  // scrolls, the buttons stay in sight.
  const QSize wanted(560, 640);
  resize(parent ? wanted.boundedTo(parent->window()->size() - QSize(kWindowMargin, kWindowMargin))
                : wanted);
  auto* layout = new QVBoxLayout(this);

  auto* intro = new QLabel(
      QStringLiteral("Your yard's prices. An empty price means the item is not sold there; add a "
                     "row for a stock length the yard sells that is not listed."),
      this);
  intro->setWordWrap(true);
  layout->addWidget(intro);

  auto* currencyRow = new QHBoxLayout;
  auto* currencyLabel = new QLabel(QStringLiteral("Currency symbol"), this);
  currency_ = new QLineEdit(this);
  currency_->setObjectName(QStringLiteral("prices-currency"));
  currency_->setAccessibleName(QStringLiteral("Currency symbol"));
  currency_->setMaxLength(4);
  currency_->setFixedWidth(60);
  currencyLabel->setBuddy(currency_);
  currencyRow->addWidget(currencyLabel);
  currencyRow->addWidget(currency_);
  currencyRow->addStretch(1);
  layout->addLayout(currencyRow);

  table_ = new QTableWidget(0, kColumns, this);
  table_->setObjectName(QStringLiteral("prices-table"));
  table_->setAccessibleName(QStringLiteral("Price list"));
  // The corner above the row numbers selects every row; a screen reader says so.
  if (auto* corner = table_->findChild<QAbstractButton*>()) {
    corner->setAccessibleName(QStringLiteral("Select all rows"));
  }
  QStringList headers;
  for (const char* name : kColumnNames) headers << QString::fromLatin1(name);
  table_->setHorizontalHeaderLabels(headers);
  table_->horizontalHeader()->setSectionResizeMode(kItem, QHeaderView::Stretch);
  table_->verticalHeader()->setVisible(true);
  layout->addWidget(table_, 1);

  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("prices-message"));
  message_->setWordWrap(true);
  message_->setStyleSheet(QStringLiteral("color: #ff6b6b;"));
  message_->hide();
  layout->addWidget(message_);

  auto* tools = new QHBoxLayout;
  auto* add = new QPushButton(QStringLiteral("Add row"), this);
  add->setObjectName(QStringLiteral("prices-add-row"));
  auto* importButton = new QPushButton(QStringLiteral("Import CSV…"), this);
  importButton->setObjectName(QStringLiteral("prices-import"));
  auto* exportButton = new QPushButton(QStringLiteral("Export CSV…"), this);
  exportButton->setObjectName(QStringLiteral("prices-export"));
  auto* builtIn = new QPushButton(QStringLiteral("Built-in prices"), this);
  builtIn->setObjectName(QStringLiteral("prices-built-in"));
  builtIn->setToolTip(QStringLiteral("Put the built-in prices back in the table"));
  for (QPushButton* b : {add, importButton, exportButton, builtIn}) tools->addWidget(b);
  tools->addStretch(1);
  layout->addLayout(tools);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);

  connect(add, &QPushButton::clicked, this, &PricesDialog::addRow);
  connect(importButton, &QPushButton::clicked, this, [this] {
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Import prices"),
                                                      QString(), QStringLiteral("CSV (*.csv)"));
    if (!path.isEmpty()) importCsv(path);
  });
  connect(exportButton, &QPushButton::clicked, this, [this] {
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Export prices"),
                                     QStringLiteral("prices.csv"), QStringLiteral("CSV (*.csv)"));
    if (!path.isEmpty()) exportCsv(path);
  });
  connect(builtIn, &QPushButton::clicked, this, [this] { show(materials::defaultPriceList()); });
  connect(buttons, &QDialogButtonBox::accepted, this, &PricesDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &PricesDialog::reject);
  show(list);
}

void PricesDialog::show(const materials::PriceList& list) {
  // The table shows the list's own file, line by line, so what is edited is what is read.
  const materials::CsvRecords records = materials::readCsv(materials::writePriceList(list));
  table_->setRowCount(0);
  currency_->setText(qs(list.currency));
  for (std::size_t i = kLinesBeforeRows; i < records.records.size(); ++i) {
    const QStringList cells = cellsOf(records.records[i]);
    const int row = table_->rowCount();
    table_->insertRow(row);
    for (int c = 0; c < kColumns; ++c) {
      table_->setItem(row, c, new QTableWidgetItem(c < cells.size() ? cells[c] : QString()));
    }
  }
  message_->hide();
}

void PricesDialog::addRow() {
  const int row = table_->rowCount();
  table_->insertRow(row);
  for (int c = 0; c < kColumns; ++c) {
    table_->setItem(row, c, new QTableWidgetItem(c == kUnit ? QStringLiteral("board") : QString()));
  }
  table_->setCurrentCell(row, kItem);
  table_->editItem(table_->item(row, kItem));
}

std::optional<materials::PriceList> PricesDialog::readTable() {
  // Each row becomes one line; where each cell starts is kept to name a bad one.
  QString text =
      QStringLiteral("item,length,unit,price\ncurrency,,,") + csvField(currency_->text()) + '\n';
  std::vector<std::vector<int>> starts;
  for (int row = 0; row < table_->rowCount(); ++row) {
    QString line;
    std::vector<int> columns;
    for (int c = 0; c < kColumns; ++c) {
      if (c > 0) line += ',';
      columns.push_back(static_cast<int>(line.toUtf8().size()) + 1);
      const QTableWidgetItem* cell = table_->item(row, c);
      line += csvField(cell != nullptr ? cell->text().trimmed() : QString());
    }
    starts.push_back(std::move(columns));
    text += line + '\n';
  }
  materials::PriceListReading reading = materials::readPriceList(text.toStdString());
  if (reading.list) {
    message_->hide();
    return std::move(reading.list);
  }
  const materials::InputError& error = *reading.error;
  const int row = error.line - kLinesBeforeRows - 1;
  QString where = QStringLiteral("The currency symbol");
  if (row >= 0 && row < static_cast<int>(starts.size())) {
    int column = 0;
    for (int c = 0; c < kColumns; ++c) {
      if (starts[row][c] <= error.column) column = c;
    }
    where =
        QStringLiteral("Row %1, %2").arg(row + 1).arg(QString::fromLatin1(kColumnNames[column]));
    table_->setCurrentCell(row, column);
  }
  message_->setText(where + QStringLiteral(": ") + qs(error.message));
  message_->show();
  return std::nullopt;
}

void PricesDialog::accept() {
  auto list = readTable();
  if (!list) return;
  accepted_ = std::move(*list);
  QDialog::accept();
}

bool PricesDialog::importCsv(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    message_->setText(QStringLiteral("%1: %2").arg(path, file.errorString()));
    message_->show();
    return false;
  }
  const QByteArray bytes = file.read(static_cast<qint64>(materials::kMaxCsvBytes) + 1);
  const materials::PriceListReading reading = materials::readPriceList(bytes.toStdString());
  if (!reading.list) {
    message_->setText(path + QStringLiteral(": ") + qs(reading.error->text()));
    message_->show();
    return false;
  }
  show(*reading.list);
  return true;
}

bool PricesDialog::exportCsv(const QString& path) {
  const auto list = readTable();
  if (!list) return false;
  const std::string text = materials::writePriceList(*list);
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) &&
      file.write(text.data(), static_cast<qint64>(text.size())) ==
          static_cast<qint64>(text.size()) &&
      file.commit()) {
    return true;
  }
  message_->setText(QStringLiteral("Could not save %1: %2").arg(path, file.errorString()));
  message_->show();
  return false;
}

}  // namespace tindrel::ui
