#pragma once
// A square button that shows one workspace icon: 36 × 36 on the panel background. The icon
// rests at `restingOpacity` and, when `hoverOpacity` is given, brightens under the pointer.
#include <QPushButton>
#include <optional>

#include "ui/workspace/workspace_icons.h"

namespace tindrel::ui {

class IconButton : public QPushButton {
  Q_OBJECT

 public:
  static constexpr int kSize = 36;

  // `tooltip` is what the pointer shows; `accessibleName` what screen readers say.
  IconButton(WorkspaceIcon icon, const QString& objectName, const QString& tooltip,
             const QString& accessibleName, QWidget* parent = nullptr);

  void setIconOpacity(double opacity);
  double iconOpacity() const { return opacity_; }
  void setHoverOpacity(std::optional<double> opacity) { hoverOpacity_ = opacity; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  WorkspaceIcon icon_;
  double opacity_ = 1;
  std::optional<double> hoverOpacity_;
  bool hovered_ = false;
};

}  // namespace tindrel::ui
