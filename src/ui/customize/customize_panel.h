#pragma once
// The customize panel ("specs-panel"): flush with the window's left, top and bottom edges,
// 320 wide. Its header row holds the design name bar (placed into nameBarSlot()) with the
// collapse button at its right; the summary and the rest go into contentLayout(), which
// scrolls.
#include <QFrame>

class QHBoxLayout;
class QVBoxLayout;

namespace tindrel::ui {

class IconButton;

class SpecsPanel : public QFrame {
  Q_OBJECT

 public:
  static constexpr int kWidth = 320;

  explicit SpecsPanel(QWidget* parent = nullptr);

  QHBoxLayout* nameBarSlot() { return nameBarSlot_; }
  QVBoxLayout* contentLayout() { return contentLayout_; }
  IconButton* collapseButton() { return collapse_; }

 signals:
  void collapseRequested();

 private:
  QHBoxLayout* nameBarSlot_;
  IconButton* collapse_;
  QVBoxLayout* contentLayout_;
};

}  // namespace tindrel::ui
