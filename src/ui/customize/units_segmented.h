#pragma once
// The units control (`units-segmented`): three buttons "ft", "in" and "m", the current one
// marked. A press asks for that unit; the caller applies it and calls setUnits.
#include <QWidget>

#include "model/units.h"

class QButtonGroup;

namespace tindrel::ui {

class UnitsSegmented : public QWidget {
  Q_OBJECT

 public:
  explicit UnitsSegmented(QWidget* parent = nullptr);

  // Marks the button of `units`; emits nothing.
  void setUnits(model::Units units);
  model::Units units() const;

 signals:
  void unitsChosen(model::Units units);

 private:
  QButtonGroup* group_;
};

}  // namespace tindrel::ui
