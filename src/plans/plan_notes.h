#pragma once
// The column of notes beside a drawing: headings, wrapped lines and legend rows.
#include <QPainter>
#include <QString>

#include "engine/part_name.h"

namespace tindrel::plans {

class NotesColumn {
 public:
  NotesColumn(QPainter& painter, double left, double top, double width)
      : painter_(painter), left_(left), y_(top), width_(width) {}

  void heading(const QString& text);
  void line(const QString& text);
  // A line in bold: what the reader must not miss.
  void strong(const QString& text);
  // A swatch of the member's fill followed by the text.
  void legend(engine::PartName part, const QString& text);
  double bottom() const { return y_; }

 private:
  double write(double x, double width, const QString& text, double size, bool bold);

  QPainter& painter_;
  double left_, y_, width_;
  bool started_ = false;
};

}  // namespace tindrel::plans
