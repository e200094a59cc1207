#pragma once
// The summary table of the customize panel (`specs-summary`). It is shown a record whenever the
// design or the units change, and rebuilds its rows only when what they show has changed, and
// never while a value popover is open, so the popover's anchor stays put while its slider
// moves. Its controls only say what was asked for; the customize panel makes the edits.
#include <QHash>
#include <QString>
#include <QWidget>
#include <string>

#include "model/record.h"
#include "model/units.h"

class QGridLayout;

namespace tindrel::presenters {
struct SummaryPiece;
struct SummaryRow;
}  // namespace tindrel::presenters

namespace tindrel::ui {

class SpecsSummaryView : public QWidget {
  Q_OBJECT

 public:
  explicit SpecsSummaryView(QWidget* parent = nullptr);

  // While true the rows are left as they are.
  void setValuePopoverOpen(bool open) { popoverOpen_ = open; }

  // Rebuilds the rows for `record` when what they show changed and no popover is open; true
  // when it did.
  bool show(const model::ShedConfig& record, model::Units units);

  // The boxed value of `key`, or nullptr.
  QWidget* boxedValue(const QString& key) const;

  // Boxed values carry this property, so outside-press rules can recognise them.
  static constexpr const char* kBoxedValueProperty = "tindrelBoxedValue";
  // The roof style's button carries this: its press toggles the popover it opens, rather
  // than closing it as a press outside.
  static constexpr char kMenuProperty[] = "tindrelSummaryMenu";

 signals:
  void boxedValueClicked(const QString& key, QWidget* anchor);
  // "siding", "shingle" or "trim".
  void colorRowClicked(const QString& kind);
  // The roof style ("menu-ROOF_TYPE"): opens its picker under `anchor`.
  void menuClicked(const QString& key, QWidget* anchor);
  // A choice of a row of choices ("choice-LUMBER_SPECIES-SPF"), the marked one included.
  void choiceClicked(const QString& key, const QString& value);
  // A check box ("check-ROOF_CEILING") turned on or off.
  void checkToggled(const QString& key, bool on);

 private:
  void rebuild(const model::ShedConfig& record, model::Units units);
  // The control of a boxed value, the roof style or the ceiling check; nullptr for a piece
  // that is not one of those.
  QWidget* makeControl(const presenters::SummaryPiece& piece, QWidget* parent);
  QWidget* makeChoices(const presenters::SummaryRow& row, QWidget* parent);

  bool popoverOpen_ = false;
  std::string shownSignature_;
  QGridLayout* grid_;
  QHash<QString, QWidget*> boxes_;  // the boxed values of the rows shown, by key
};

}  // namespace tindrel::ui
