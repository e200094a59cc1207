#pragma once
// What the roof sheets share: the roof's framing parts, the extent of a drawing over its
// pieces, where the ridge and the knees stand across the width, and the pitch triangle.
#include <QPainter>
#include <vector>

#include "plans/drafting.h"
#include "plans/framing_pieces.h"
#include "plans/plans_context.h"

namespace tindrel::plans {

// The smallest and largest u and v over every piece's outline.
struct Extent {
  double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
};
Extent extentOf(const std::vector<FramingPiece>& pieces, const ViewAxes& view);

// Rafters, ridge, rafter ties and collar ties.
const std::vector<engine::PartName>& roofParts();

// Across the width (x, feet): the ridge line of a gable or gambrel, and a gambrel's knees on
// the gable-end outline, west then east; none for a shed roof.
std::vector<double> roofBreaks(const PlansContext& context);
double ridgeLineX(const PlansContext& context);

// A pitch triangle: 12 along, `pitch` up, at `at` on the page, rising to the right or left.
void pitchMark(QPainter& painter, Drafting& draft, QPointF at, double pitch, bool rising);
// The same for a slope falling to the east, standing clear of the roof just east of the point
// on its top edge.
void eastSlopeMark(Drafting& draft, Point2 onTopEdge, double pitch);

// The point halfway across the piece's outline in the view.
Point2 centreOf(const FramingPiece& piece, const ViewAxes& view);

}  // namespace tindrel::plans
