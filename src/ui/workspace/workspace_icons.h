#pragma once
// The workspace's icons, drawn as vector strokes so they stay sharp at any pixel ratio.
#include <QColor>
#include <QIcon>
#include <QRectF>

class QPainter;

namespace tindrel::ui {

enum class WorkspaceIcon {
  undo,         // counter-clockwise arrow
  redo,         // clockwise arrow
  layers,       // stacked layers
  help,         // question mark in a circle
  materials,    // a list
  sliders,      // the customize sliders
  chevronLeft,  // collapse
  envelope,     // house outline with a door
  framing,      // stud-wall outline
};

// Draws `icon` in `box` (designed on a 24 × 24 grid, scaled to fit and centred) with `colour`.
void paintWorkspaceIcon(QPainter& painter, WorkspaceIcon icon, const QRectF& box,
                        const QColor& colour);

// The icon as a QIcon of `logicalSize` pixels, drawn for pixel ratios 1 and 2.
QIcon workspaceQIcon(WorkspaceIcon icon, const QColor& colour, int logicalSize);

}  // namespace tindrel::ui
