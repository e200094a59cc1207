#pragma once
// A panel floating over the 3D view: rounded, translucent, with a header row holding its title
// in capitals that stays put while the body below scrolls. Subclasses and other pieces put
// their content into bodyLayout(); the window places the panel and calls fitHeight().
#include <QFrame>

class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace tindrel::ui {

class FloatingPanel : public QFrame {
  Q_OBJECT

 public:
  // `id` is the element's object name; `title` is shown in capitals.
  FloatingPanel(const QString& id, const QString& title, int width, QWidget* parent = nullptr);

  QVBoxLayout* bodyLayout() { return bodyLayout_; }
  // The header row; a panel whose header holds more than the title (a close control) adds
  // to it.
  QLabel* header() { return header_; }
  // A row that stays put while the body scrolls, with the body's side margins: above the
  // body, under the header (tabs), or below it (actions). Returns the row's layout to fill.
  enum class RowPlace { aboveBody, belowBody };
  QHBoxLayout* addFixedRow(RowPlace place);
  // As tall as the content, at most `maxHeight`; the body scrolls beyond that.
  void fitHeight(int maxHeight);

 private:
  QVBoxLayout* frameLayout_;
  QLabel* header_;
  QScrollArea* scroll_;
  QWidget* body_;
  QVBoxLayout* bodyLayout_;
};

}  // namespace tindrel::ui
