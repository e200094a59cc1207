#pragma once
// A one-line text field whose keys go to it alone: no key typed in it reaches a shortcut or
// a handler of the window (Ctrl+Z undoes the typing, not the design). Escape is reported
// instead of being passed on, and so is leaving the field, changed or not.
#include <QLineEdit>

namespace tindrel::ui {

class NameField : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;

  // When set, focusing the field by a click selects all its text.
  void setSelectAllOnFocus(bool select) { selectAllOnFocus_ = select; }

 signals:
  void escapePressed();
  // Focus went elsewhere (not to a context menu of the field).
  void left();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool selectAllOnFocus_ = false;
};

}  // namespace tindrel::ui
