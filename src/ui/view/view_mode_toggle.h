#pragma once
// The view-mode toggle ("rail-viewmode"): the envelope icon beside the framing icon, 32 × 20
// each and 14 apart; the icon of the mode shown is at full opacity, the other at 35 %. One
// button: a press asks for the other mode.
#include <QPushButton>

#include "scene/view_mode.h"

namespace tindrel::ui {

class ViewModeToggle : public QPushButton {
  Q_OBJECT

 public:
  static constexpr int kIconWidth = 32;
  static constexpr int kIconHeight = 20;
  static constexpr int kGap = 14;

  explicit ViewModeToggle(QWidget* parent = nullptr);

  void showMode(scene::ViewMode mode);
  scene::ViewMode shownMode() const { return mode_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  scene::ViewMode mode_ = scene::ViewMode::envelope;
};

}  // namespace tindrel::ui
