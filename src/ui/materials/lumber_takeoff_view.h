#pragma once
// The materials panel's "Cutting plan" tab: for each lumber size the stock boards to buy with their
// cost, the waste and the gap to the lower bound; pieces that need a splice; then the cutting
// plan, one line per board ("16 ft 2x4 #3: 92 5/8, 92 5/8 — offcut 5 3/4").
#include <QWidget>

#include "materials/takeoff.h"

class QLabel;
class QListWidget;
class QTableWidget;

namespace tindrel::ui {

class LumberTakeoffView : public QWidget {
  Q_OBJECT

 public:
  // Plan lines wider than this many pixels continue on an indented line.
  explicit LumberTakeoffView(int lineWidth, QWidget* parent = nullptr);

  void showTakeoff(const materials::Takeoff& takeoff);

  QTableWidget& shoppingList() { return *shopping_; }
  QLabel& total() { return *total_; }
  QLabel& notes() { return *notes_; }
  QListWidget& plan() { return *plan_; }

 private:
  void showShoppingList(const materials::Takeoff& takeoff);
  void showPlan(const materials::Takeoff& takeoff);

  int lineWidth_;
  QTableWidget* shopping_;
  QLabel* total_;
  QLabel* bound_;
  QLabel* notes_;
  QListWidget* plan_;
};

}  // namespace tindrel::ui
