#pragma once
// The help popover ("help-popover"): the mouse and keyboard controls, one row each. A press
// on it hides it.
#include <QFrame>

namespace tindrel::ui {

class HelpPopover : public QFrame {
  Q_OBJECT

 public:
  static constexpr int kMinimumWidth = 220;

  explicit HelpPopover(QWidget* parent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace tindrel::ui
