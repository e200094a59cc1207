#pragma once
// The materials panel ("materials-panel"): the estimate of the last rebuild as a table of
// Item, Qty, Unit and Cost grouped as lumber, sheets, roofing, trim and hardware, the total
// below it, and "Export CSV…", which saves the same CSV the command line's
// `estimate --format csv` prints for this design.
#include "ui/floating_panel.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace tindrel::ui {

class DesignController;

class MaterialsPanel : public FloatingPanel {
  Q_OBJECT

 public:
  static constexpr int kWidth = 400;

  explicit MaterialsPanel(DesignController& controller, QWidget* parent = nullptr);

  // Writes the CSV to `path` through a temporary file that replaces it only once complete,
  // so a failed write leaves an existing file as it was. The panel says how it went.
  bool exportCsv(const QString& path);

  QTableWidget& table() { return *table_; }
  QLabel& total() { return *total_; }
  QLabel& status() { return *status_; }

 private:
  void showEstimate();
  void chooseFileAndExport();

  DesignController& controller_;
  QTableWidget* table_;
  QLabel* total_;
  QPushButton* export_;
  QLabel* status_;
};

}  // namespace tindrel::ui
