#pragma once
// The materials panel ("materials-panel"), in two tabs. "Estimate": the estimate of the last
// rebuild as a table of Item, Qty, Unit and Cost grouped as lumber, sheets, roofing, trim and
// hardware, the total below it. "Lumber": the takeoff a builder shops and cuts from (see
// LumberTakeoffView). "Export CSV…" saves the shown tab as the same CSV the command line
// prints for this design (`estimate --format csv`, `takeoff --format csv`).
#include <optional>
#include <string>

#include "materials/takeoff.h"
#include "ui/workspace/floating_panel.h"

class QLabel;
class QPushButton;
class QTabBar;
class QTableWidget;

namespace tindrel::ui {

class DesignController;
class LumberTakeoffView;

class MaterialsPanel : public FloatingPanel {
  Q_OBJECT

 public:
  static constexpr int kWidth = 400;
  enum Tab { kEstimateTab, kLumberTab };

  explicit MaterialsPanel(DesignController& controller, QWidget* parent = nullptr);

  // Writes the shown tab's CSV to `path` through a temporary file that replaces it only once
  // complete, so a failed write leaves an existing file as it was. The panel says how it went.
  bool exportCsv(const QString& path);

  QTabBar& tabs() { return *tabs_; }
  QTableWidget& table() { return *table_; }
  QLabel& total() { return *total_; }
  LumberTakeoffView& lumber() { return *lumber_; }
  QLabel& status() { return *status_; }

 signals:
  // The body's content changed its height (another tab, a new takeoff): the window refits.
  void contentChanged();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void showEstimate();
  void refreshLumber();
  void showTab(int tab);
  const materials::Takeoff& takeoff();
  std::string shownCsv();
  void chooseFileAndExport();

  DesignController& controller_;
  QTabBar* tabs_;
  QWidget* estimatePage_;
  QTableWidget* table_;
  QLabel* total_;
  LumberTakeoffView* lumber_;
  QPushButton* export_;
  QLabel* status_;
  // Worked out from the last rebuild only when the Lumber tab shows it or it is exported.
  std::optional<materials::Takeoff> takeoff_;
  bool lumberShown_ = false;  // the tab shows the current takeoff
};

}  // namespace tindrel::ui
