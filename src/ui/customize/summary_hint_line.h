#pragma once
// The line above the summary that tells how to edit: "Click any [boxed value] to adjust it."
#include <QWidget>

namespace tindrel::ui {

class SpecsHintLine : public QWidget {
  Q_OBJECT

 public:
  explicit SpecsHintLine(QWidget* parent = nullptr);
};

}  // namespace tindrel::ui
