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

 protected:
  void nextCheckState() override {}
};

}  // namespace tindrel::ui
