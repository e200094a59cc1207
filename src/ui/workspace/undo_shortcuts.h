#pragma once
// The undo keys: Ctrl+Z (⌘Z on macOS) undoes and Ctrl+Shift+Z redoes, as do the platform's own
// undo and redo keys (Ctrl+Y where the platform uses it), for every key press in the
// application whose focus is not in an input control. In a text field, slider or colour
// field the key is left to that control (a text field undoes its own typing). The shortcuts
// restore like the buttons but send no usage event; the key press is consumed.
//
// Text fields, spin boxes and sliders are recognised by class; any other widget that takes
// typed values (a colour field) calls markAsInputControl().
#include <QObject>
#include <QString>

class QWidget;

namespace tindrel::ui {

class DesignDocument;

// The undo and redo keys as the platform writes them: "Ctrl+Z" and "Ctrl+Shift+Z" here.
QString undoKeyText();
QString redoKeyText();

class UndoShortcuts : public QObject {
  Q_OBJECT

 public:
  // Installs itself on the application; removes itself when destroyed.
  explicit UndoShortcuts(DesignDocument& document, QObject* parent = nullptr);
  ~UndoShortcuts() override;

  static void markAsInputControl(QWidget* widget);
  static bool isInputControl(const QWidget* widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DesignDocument& document_;
};

}  // namespace tindrel::ui
