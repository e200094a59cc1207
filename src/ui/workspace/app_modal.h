#pragma once
// The modal question ("app-modal-overlay"): a veil of black at 75 % over the whole window and
// a dialog centred on it, 420 wide and at most 90 % of the window's width.
//
// ask() returns at once; the answer arrives later through the callback, on the interface
// thread: yes for the primary button, no for the secondary button or a press on the veil
// outside the dialog. Presses elsewhere in the dialog do nothing and no key answers. Asking
// again while a question is open replaces it: only the latest question is answered.
#include <QPointer>
#include <QWidget>
#include <functional>

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace tindrel::ui {

class AppModal : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDialogWidth = 420;

  explicit AppModal(QWidget* parent = nullptr);

  // `title` is plain text; `body` is formatted text: paragraphs, and <ul>/<li> lists whose
  // items are drawn as boxed lines. Empty labels read "OK" and "Cancel".
  void ask(const QString& title, const QString& body, const QString& okLabel,
           const QString& cancelLabel, std::function<void(bool)> answer);

  QFrame* dialog() { return dialog_; }
  QPushButton* primaryButton() { return primary_; }
  QPushButton* secondaryButton() { return secondary_; }

  // The window calls this when it changes size: the veil covers it, the dialog is re-centred.
  void fitTo(const QSize& area);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void give(bool yes);
  void setBody(const QString& body);

  QFrame* dialog_;
  QLabel* title_;
  QWidget* body_;
  QVBoxLayout* bodyLayout_;
  QPushButton* secondary_;
  QPushButton* primary_;
  std::function<void(bool)> answer_;
  QPointer<QWidget> focusBefore_;
};

}  // namespace tindrel::ui
