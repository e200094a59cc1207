#pragma once
// The selection panel ("selection-panel"): a floating panel whose content the selection work
// fills into bodyLayout(). While a pointer is pressed on it the orbit controls rest, so a
// drag that starts on the panel never turns the view.
#include "ui/workspace/floating_panel.h"

class QPushButton;

namespace tindrel::scene {
class OrbitControls;
}

namespace tindrel::ui {

class SelectionPanel : public FloatingPanel {
  Q_OBJECT

 public:
  static constexpr int kWidth = 320;

  explicit SelectionPanel(scene::OrbitControls& controls, QWidget* parent = nullptr);

  // The header's close control "✕".
  QPushButton* closeButton() { return close_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  scene::OrbitControls& controls_;
  QPushButton* close_;
};

}  // namespace tindrel::ui
