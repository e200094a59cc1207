#pragma once
// A checkable button with an optional colour swatch, a bold title and a dim line below it:
// the siding types, roof styles and template cards are made of these. The check mark shows
// the current choice; a click does not toggle it by itself.
#include <QPushButton>
#include <QString>

namespace tindrel::ui {

class ChoiceButton : public QPushButton {
  Q_OBJECT

 public:
  // `swatch` and `detail` may be empty.
  ChoiceButton(const QString& title, const QString& detail, const QString& swatch, QWidget* parent);

  // Sized by the title and the detail line it holds, not by button text; a wrapped detail
  // line makes the layouts ask the button's own layout for its height at each width.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void nextCheckState() override {}
};

}  // namespace tindrel::ui
