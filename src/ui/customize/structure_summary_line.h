#pragma once
// The line under the customize panel's summary that says whether the design stands
// ("structure-summary-line"): the member group nearest its limit, as
// "Rafters 2x6 @ 24″ span 11′-3″, allowed 10′-2″ under 40 psf snow", with a verdict before it,
// both in the colour the views tint that group (red when it fails, amber above 90 %, the
// accent when every group has room). A click asks for the check's table. It follows each
// rebuild; with nothing to check it hides.
#include <QPushButton>

#include "structure/structure_check.h"

class QLabel;

namespace tindrel::ui {

class DesignController;

class StructureSummaryLine : public QPushButton {
  Q_OBJECT

 public:
  // The controller must outlive the line.
  explicit StructureSummaryLine(DesignController& controller, QWidget* parent = nullptr);

  // "FAILS", "NEAR ITS LIMIT" or "PASSES", and the line.
  QString verdict() const;
  QString line() const;
  // The tint of the group the line names.
  structure::Tint tint() const { return tint_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 private:
  void refresh();

  DesignController& controller_;
  QLabel* verdict_;
  QLabel* line_;
  structure::Tint tint_ = structure::Tint::none;
};

}  // namespace tindrel::ui
