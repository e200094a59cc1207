#pragma once
// The layers panel ("view-panel"): one row per layer, each a check box with its label, ticked
// while the layer shows. A press anywhere on a row switches that layer once.
#include "ui/workspace/floating_panel.h"

namespace tindrel::ui {

class DesignController;

class LayersPanel : public FloatingPanel {
  Q_OBJECT

 public:
  static constexpr int kWidth = 260;

  explicit LayersPanel(DesignController& controller, QWidget* parent = nullptr);

 private:
  void showLayerFlags();

  DesignController& controller_;
};

}  // namespace tindrel::ui
