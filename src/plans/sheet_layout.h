#pragma once
// The frame of every sheet: the border, the title block along the bottom (design name, sheet
// title, sheet n of m, scale, date) and the area left for the drawing.
#include <QPainter>
#include <QRectF>
#include <QString>

#include "plans/plans_context.h"

namespace tindrel::plans {

struct SheetHeader {
  QString title;
  int number = 1;
  int count = 1;
  QString scale;  // as stated on the drawing, or "Not to scale"
};

// The drawing area inside the border and above the title block of a page of `page` points.
QRectF drawingArea(const QRectF& page);
void drawSheetFrame(QPainter& painter, const QRectF& page, const PlansContext& context,
                    const SheetHeader& header);

// The drawing's own title under it: "SOUTH WALL FRAMING — seen from outside", and its scale.
void drawDrawingTitle(QPainter& painter, QPointF bottomCentre, const QString& title,
                      const QString& scale);

}  // namespace tindrel::plans
