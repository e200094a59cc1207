#include "ui/workspace/workspace_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

namespace tindrel::ui {

namespace {

void arrowArc(QPainter& p, bool clockwise) {
  // An open circle from the top round to the left (or right) side, with its head at the top.
  QPainterPath arc;
  const QRectF circle(5, 5, 14, 14);
  if (clockwise) {
    arc.arcMoveTo(circle, 150);
    arc.arcTo(circle, 150, -270);
  } else {
    arc.arcMoveTo(circle, 30);
    arc.arcTo(circle, 30, 270);
  }
  p.drawPath(arc);
  QPainterPath head;
  if (clockwise) {
    head.moveTo(19.5, 4.5);
    head.lineTo(19.5, 9.5);
    head.lineTo(14.5, 9.5);
  } else {
    head.moveTo(4.5, 4.5);
    head.lineTo(4.5, 9.5);
    head.lineTo(9.5, 9.5);
  }
  p.drawPath(head);
}

void layers(QPainter& p) {
  QPainterPath top;
  top.moveTo(12, 3);
  top.lineTo(21, 8);
  top.lineTo(12, 13);
  top.lineTo(3, 8);
  top.closeSubpath();
  p.drawPath(top);
  QPainterPath middle;
  middle.moveTo(3, 12.5);
  middle.lineTo(12, 17.5);
  middle.lineTo(21, 12.5);
  p.drawPath(middle);
  QPainterPath bottom;
  bottom.moveTo(3, 16.5);
  bottom.lineTo(12, 21.5);
  bottom.lineTo(21, 16.5);
  p.drawPath(bottom);
}

void help(QPainter& p, const QColor& colour) {
  p.drawEllipse(QRectF(3, 3, 18, 18));
  QPainterPath mark;
  mark.moveTo(9.3, 9.5);
  mark.cubicTo(9.3, 7.3, 14.7, 7.3, 14.7, 9.8);
  mark.cubicTo(14.7, 11.8, 12, 12, 12, 14);
  p.drawPath(mark);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(QPointF(12, 17), 1.1, 1.1);
}

void list(QPainter& p, const QColor& colour) {
  for (const double y : {6.5, 12.0, 17.5}) p.drawLine(QPointF(9, y), QPointF(20, y));
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  for (const double y : {6.5, 12.0, 17.5}) p.drawEllipse(QPointF(5, y), 1.3, 1.3);
}

void sliders(QPainter& p, const QColor& colour) {
  struct Track {
    double y, knob;
  };
  for (const Track t : {Track{6, 15}, Track{12, 8}, Track{18, 13}}) {
    p.drawLine(QPointF(3, t.y), QPointF(21, t.y));
  }
  p.setBrush(colour);
  for (const Track t : {Track{6, 15}, Track{12, 8}, Track{18, 13}}) {
    p.drawEllipse(QPointF(t.knob, t.y), 2.2, 2.2);
  }
}

void chevronLeft(QPainter& p) {
  QPainterPath path;
  path.moveTo(15, 5);
  path.lineTo(8, 12);
  path.lineTo(15, 19);
  p.drawPath(path);
}

void house(QPainter& p) {
  QPainterPath outline;
  outline.moveTo(3, 11);
  outline.lineTo(12, 3.5);
  outline.lineTo(21, 11);
  outline.moveTo(5, 9.5);
  outline.lineTo(5, 20.5);
  outline.lineTo(19, 20.5);
  outline.lineTo(19, 9.5);
  p.drawPath(outline);
  p.drawRect(QRectF(10, 14, 4, 6.5));
}

void studWall(QPainter& p) {
  p.drawRect(QRectF(3, 4, 18, 16.5));
  for (const double x : {7.5, 12.0, 16.5}) p.drawLine(QPointF(x, 4), QPointF(x, 20.5));
}

}  // namespace

void paintWorkspaceIcon(QPainter& painter, WorkspaceIcon icon, const QRectF& box,
                        const QColor& colour) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double scale = std::min(box.width(), box.height()) / 24.0;
  painter.translate(box.center());
  painter.scale(scale, scale);
  painter.translate(-12, -12);
  QPen pen(colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  switch (icon) {
    case WorkspaceIcon::undo:
      arrowArc(painter, false);
      break;
    case WorkspaceIcon::redo:
      arrowArc(painter, true);
      break;
    case WorkspaceIcon::layers:
      layers(painter);
      break;
    case WorkspaceIcon::help:
      help(painter, colour);
      break;
    case WorkspaceIcon::materials:
      list(painter, colour);
      break;
    case WorkspaceIcon::sliders:
      sliders(painter, colour);
      break;
    case WorkspaceIcon::chevronLeft:
      chevronLeft(painter);
      break;
    case WorkspaceIcon::envelope:
      house(painter);
      break;
    case WorkspaceIcon::framing:
      studWall(painter);
      break;
  }
  painter.restore();
}

QIcon workspaceQIcon(WorkspaceIcon icon, const QColor& colour, int logicalSize) {
  QIcon result;
  for (const int ratio : {1, 2}) {
    QPixmap pixmap(logicalSize * ratio, logicalSize * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintWorkspaceIcon(painter, icon, QRectF(0, 0, logicalSize, logicalSize), colour);
    painter.end();
    result.addPixmap(pixmap);
  }
  return result;
}

}  // namespace tindrel::ui
