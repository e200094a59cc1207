#pragma once
// The selection's keys, for every key press in the application whose focus is not in an
// input control: Delete or Backspace deletes the selected door or window (one undo step, as
// the panel's delete button), Escape clears the selection. A key that acts is consumed.
#include <QObject>

namespace tindrel::ui {

class DesignController;

class SelectionKeys : public QObject {
  Q_OBJECT

 public:
  // Installs itself on the application; removes itself when destroyed.
  explicit SelectionKeys(DesignController& controller, QObject* parent = nullptr);
  ~SelectionKeys() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DesignController& controller_;
};

}  // namespace tindrel::ui
