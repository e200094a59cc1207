#pragma once
// One application-wide filter that sees every pointer press and release before any widget
// does. It serves three rules:
//
// - Outside presses. A popover or panel that closes when the user presses elsewhere calls
//   watchOutsidePresses(panel, close). While `panel` is shown, a press on anything that is
//   neither inside it nor on a widget added with treatPressesAsInside(widget, panel) calls
//   `close` before the pressed widget sees the press. The trigger that opens a popover is the
//   usual such widget: its own press toggles the popover instead of closing and reopening it.
// - The workspace's own rule: every press reports pressed(target), with the widget under the
//   pointer, so the window can tell a press on the 3D picture from one on a panel.
// - The end of an undo batch: every release reports released(), which the window turns into
//   DesignController::endEdit(). A widget whose releases must not end the batch (a value
//   popover whose drags form one step) calls keepBatchOpenOnRelease(widget); releases on it
//   and on its children are then not reported.
//
// Presses and releases are mouse buttons and the first and last touch point. Each physical
// event is reported once, however far Qt propagates it.
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QWidget;

namespace tindrel::ui {

class WorkspaceEventFilter : public QObject {
  Q_OBJECT

 public:
  // Installs itself on the application; removes itself when destroyed.
  explicit WorkspaceEventFilter(QObject* parent = nullptr);
  ~WorkspaceEventFilter() override;

  void watchOutsidePresses(QWidget* panel, std::function<void()> close);
  void treatPressesAsInside(QWidget* widget, QWidget* panel);
  static void keepBatchOpenOnRelease(QWidget* widget, bool keep = true);

 signals:
  void pressed(QWidget* target);  // the deepest widget under the press, before it sees it
  void released();                // a release outside every keepBatchOpenOnRelease widget

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Watch {
    QPointer<QWidget> panel;
    std::function<void()> close;
    std::vector<QPointer<QWidget>> inside;
  };

  void handlePress(QWidget* target);
  static bool keepsBatchOpen(const QWidget* target);

  std::vector<Watch> watches_;
  // The last event handled, so the copies Qt sends to parent widgets are not counted again.
  struct Seen {
    int type = 0;
    quint64 timestamp = 0;
    double x = 0;
    double y = 0;
    bool operator==(const Seen&) const = default;
  };
  Seen last_;
};

}  // namespace tindrel::ui
