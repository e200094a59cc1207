#pragma once
// The frame every popover and picker shares: the theme, an optional header with a title and
// a close button "✕", and a body. It takes every pointer and wheel event that lands on it, so
// nothing behind it (the 3D view's orbit controls) reacts.
#include <QFrame>
#include <QString>

class QVBoxLayout;
class QPushButton;
class QLabel;

namespace tindrel::ui {

class PopoverFrame : public QFrame {
  Q_OBJECT

 public:
  // `title` empty: a header with only the close button; `withHeader` false: no header at all.
  PopoverFrame(const QString& objectName, const QString& title, bool withHeader, QWidget* parent);

  QVBoxLayout* body() const { return body_; }
  QLabel* titleLabel() const { return title_; }
  QPushButton* closeButton() const { return close_; }

 signals:
  void closeRequested();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  QVBoxLayout* body_ = nullptr;
  QLabel* title_ = nullptr;
  QPushButton* close_ = nullptr;
};

}  // namespace tindrel::ui
