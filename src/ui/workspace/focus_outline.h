#pragma once
// The keyboard focus outline: 2 pixels of #5588ff drawn 2 pixels outside the control that
// received focus from the keyboard. It is a mouse-transparent overlay in the workspace, so a
// control's own look stays as it is.
#include <QPointer>
#include <QWidget>

namespace tindrel::ui {

class FocusOutline : public QWidget {
  Q_OBJECT

 public:
  explicit FocusOutline(QWidget* workspace);
  ~FocusOutline() override;

  // Follows the control after the workspace has moved things about.
  void follow();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QPointer<QWidget> target_;
};

}  // namespace tindrel::ui
