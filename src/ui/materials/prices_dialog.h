#pragma once
// "Prices": the price list in use as a table the user edits (item or lumber size, stock length,
// unit, price), with the currency symbol, rows for stock lengths the yard sells beyond the
// built-in ones, "Import CSV…" and "Export CSV…" in the form `tindrel prices` prints. An empty
// price means "not sold here". OK checks the whole table first: a bad cell is named by its row
// and column and the dialog stays open, so the prices in use never take half a list.
#include <QDialog>
#include <QString>

#include "materials/price_list.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace tindrel::ui {

class PricesDialog : public QDialog {
  Q_OBJECT

 public:
  PricesDialog(const materials::PriceList& list, QWidget* parent = nullptr);

  // The list as accepted (valid once the dialog was accepted).
  const materials::PriceList& priceList() const { return accepted_; }

  // Reads a price file into the table; false, with the reason shown, when it cannot be read
  // (the table is left as it was).
  bool importCsv(const QString& path);
  // Writes the table as it stands, once it reads as a list.
  bool exportCsv(const QString& path);

  QTableWidget& table() { return *table_; }
  QLineEdit& currency() { return *currency_; }
  QLabel& message() { return *message_; }

  void accept() override;

 private:
  void show(const materials::PriceList& list);
  // The table as a price file, and the list it reads as; nothing, with the reason shown.
  std::optional<materials::PriceList> readTable();
  void addRow();

  QTableWidget* table_;
  QLineEdit* currency_;
  QLabel* message_;
  materials::PriceList accepted_;
};

}  // namespace tindrel::ui
