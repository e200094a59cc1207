// The roof framing plan (rafters at their spacing, ties, overhangs) and a section through the
// roof at a common rafter (pitch, eave and ridge heights from the floor).
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <map>

#include "plans/drafting.h"
#include "plans/member_style.h"
#include "plans/plan_notes.h"
#include "plans/sheet_layout.h"
#include "plans/sheets.h"

namespace tindrel::plans {

namespace {

// The drawing's extent: the smallest and largest u and v over every piece's outline.
struct Extent {
  double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
};

Extent extentOf(const std::vector<FramingPiece>& pieces, const ViewAxes& view) {
  Extent e;
  bool first = true;
  for (const FramingPiece& p : pieces) {
    for (const Point2& q : outline(p, view)) {
      e.u0 = first ? q.u : std::min(e.u0, q.u), e.u1 = first ? q.u : std::max(e.u1, q.u);
      e.v0 = first ? q.v : std::min(e.v0, q.v), e.v1 = first ? q.v : std::max(e.v1, q.v);
      first = false;
    }
  }
  return e;
}

using engine::PartName;

constexpr double kNotesWidth = 190;

const std::vector<PartName>& roofParts() {
  static const std::vector<PartName> parts = {PartName::rafters, PartName::ridge,
                                              PartName::rafter_ties, PartName::collar_ties};
  return parts;
}

bool isShedRoof(const PlansContext& c) {
  return c.input.roofType == "shed";
}

// Rafters are laid out across the slope: along y under a gable roof, along x under a shed roof.
double layoutCoordinate(const FramingPiece& p, bool shed) {
  return shed ? p.x[0] : p.y[0];
}

// Distinct rafter positions (a gable's pair counts once), low to high.
std::vector<double> rafterPositions(const std::vector<FramingPiece>& pieces, bool shed) {
  std::vector<double> positions;
  for (const FramingPiece& p : pieces) {
    if (p.part == PartName::rafters) positions.push_back(layoutCoordinate(p, shed));
  }
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end(),
                              [](double a, double b) { return std::abs(a - b) < 1e-4; }),
                  positions.end());
  return positions;
}

void pitchMark(QPainter& painter, Drafting& draft, QPointF at, double pitch, bool rising) {
  const double run = 28, rise = run * pitch / 12;
  const double dir = rising ? 1 : -1;
  painter.setPen(QPen(Qt::black, 0.5));
  painter.drawLine(at, at + QPointF(dir * run, 0));
  painter.drawLine(at + QPointF(dir * run, 0), at + QPointF(dir * run, -rise));
  draft.label(at + QPointF(dir * run / 2, 1), QStringLiteral("12"), Qt::AlignHCenter | Qt::AlignTop,
              6.5);
  draft.label(at + QPointF(dir * (run + 2), -rise / 2), QString::number(pitch, 'g', 4),
              (rising ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, 6.5);
}

}  // namespace

QString drawRoofFramingSheet(QPainter& painter, const QRectF& area, const PlansContext& c) {
  const bool shed = isShedRoof(c);
  const std::vector<FramingPiece> pieces = framingPieces(c.framing, roofParts());
  const double W = c.input.width, D = c.input.depth;
  const ViewAxes view{ViewAxes::Kind::plan, engine::Wall::south, W, D, shed};
  auto [u0, u1, v0, v1] = extentOf(pieces, view);
  const Point2 wall0 = view.project(0, 0, 0), wall1 = view.project(W, D, 0);
  u0 = std::min({u0, wall0.u, wall1.u}), u1 = std::max({u1, wall0.u, wall1.u});
  v0 = std::min({v0, wall0.v, wall1.v}), v1 = std::max({v1, wall0.v, wall1.v});

  const QRectF drawing(area.left(), area.top(), area.width() - kNotesWidth, area.height());
  const QRectF fit = drawing.adjusted(60, 36, -60, -110);
  const DrawingScale scale = chooseScale(u1 - u0, v1 - v0, fit.size(), c.units);
  Drafting draft(painter, fit, u0, u1, v0, v1, scale, c.units);

  // The walls' outline under the roof, dashed.
  painter.setPen(QPen(Qt::black, 0.6, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(draft.at(wall0), draft.at(wall1)).normalized());
  for (const FramingPiece& p : pieces) draft.member(outline(p, view), memberFill(p.part));

  // The ridge line.
  if (!shed) {
    const double g = W * c.input.ridgePosition;
    draft.line(view.project(g, u0 - 0.3, 0), view.project(g, u1 + 0.3, 0), Weight::thin,
               Qt::DashDotLine);
  }
  // Rafter layout from the end of the wall plate they sit on; the doubled and fly rafters
  // of the rake overhang stand outside the walls and are dimensioned by the overhang.
  std::vector<double> onPlate;
  const double along = shed ? W : D;
  for (const FramingPiece& p : pieces) {
    const auto& range = shed ? p.x : p.y;
    if (p.part == PartName::rafters && range[0] >= 0 && range[1] <= along) {
      onPlate.push_back(range[0]);
    }
  }
  std::sort(onPlate.begin(), onPlate.end());
  onPlate.erase(std::unique(onPlate.begin(), onPlate.end(),
                            [](double a, double b) { return std::abs(a - b) < 1e-4; }),
                onPlate.end());
  const double origin = onPlate.empty() ? 0 : onPlate.front();
  std::vector<double> positions;
  for (const double a : onPlate) {
    const Point2 q = shed ? view.project(a, 0, 0) : view.project(0, a, 0);
    positions.push_back(q.u);
  }
  const double originU = shed ? view.project(origin, 0, 0).u : view.project(0, origin, 0).u;
  draft.ordinates(originU, positions, v0, 16);
  draft.label(QPointF(drawing.left() + 2, draft.at({u0, v0}).y() + 16), QStringLiteral("RAFTERS"),
              Qt::AlignLeft | Qt::AlignBottom, 6, true);
  // Overhangs and the roof's overall size.
  draft.dimension({u0, v1}, {u1, v1}, -16);
  draft.dimension({u1, v0}, {u1, v1}, 20);
  if (shed) {
    draft.dimension({wall0.u, v1}, {u0, v1}, -34);  // the side overhang
    draft.dimension({u0, wall0.v}, {u0, v0}, -24);  // the low eave's overhang
  } else {
    draft.dimension({u0, v1}, {wall0.u, v1}, -34);  // the rake overhang at the south gable
    draft.dimension({u0, v1}, {u0, wall0.v}, -24);  // the west eave's overhang
  }

  drawDrawingTitle(painter, QPointF(drawing.center().x(), drawing.bottom()),
                   QStringLiteral("ROOF FRAMING PLAN"), scale.label);

  NotesColumn notes(painter, area.right() - kNotesWidth + 10, area.top(), kNotesWidth - 12);
  notes.heading(QStringLiteral("ROOF FRAMING"));
  notes.line(shed ? QStringLiteral("Seen from above, north up. Rafters are measured from the "
                                   "west end of the wall plate (the dot) to their near edge.")
                  : QStringLiteral("Seen from above, north to the right. Rafter pairs are "
                                   "measured from the south end of the wall plate (the dot) to "
                                   "their near edge. Walls dashed."));
  std::map<PartName, int> counts;
  for (const FramingPiece& p : pieces) ++counts[p.part];
  for (const PartName part : roofParts()) {
    if (!counts.count(part)) continue;
    notes.legend(part, QStringLiteral("%1 × %2, %3")
                           .arg(partLabel(part))
                           .arg(counts[part])
                           .arg(partSize(c, part)));
  }
  notes.line(QStringLiteral("Rafters %1 on centre; eave overhang %2, rake overhang %3.")
                 .arg(draft.length(c.input.rafterSpacing), draft.length(c.input.overhangEave),
                      draft.length(c.input.overhangRake)));
  if (!shed) {
    notes.line(
        QStringLiteral("Rafter ties lie on the wall plates against every second pair; "
                       "lookouts carry the rake overhang."));
  }
  return scale.label;
}

QString drawRoofSectionSheet(QPainter& painter, const QRectF& area, const PlansContext& c) {
  const bool shed = isShedRoof(c);
  const double W = c.input.width, D = c.input.depth;
  std::vector<PartName> parts = {PartName::skids, PartName::rim_joists, PartName::floor_joists,
                                 PartName::plates, PartName::studs};
  parts.insert(parts.end(), roofParts().begin(), roofParts().end());
  const std::vector<FramingPiece> all = framingPieces(c.framing, parts);
  const std::vector<double> layout = rafterPositions(all, shed);
  // Cut at the common rafter nearest the middle, looking north (gable) or east (shed).
  const double middle = shed ? W / 2 : D / 2;
  double cut = middle;
  for (const double a : layout) {
    if (std::abs(a - middle) < std::abs(cut - middle) || cut == middle) cut = a;
  }
  const double slab = (shed ? c.input.rafterSpacing : c.input.studSpacing) / 2;
  std::vector<FramingPiece> pieces;
  // Each wall under an eave shows the stud nearest the cut, even where an opening stands in
  // the cut itself.
  const FramingPiece* nearestStud[2] = {nullptr, nullptr};
  const auto distance = [&](const FramingPiece& p) {
    const auto& range = shed ? p.x : p.y;
    return std::abs((range[0] + range[1]) / 2 - cut);
  };
  for (const FramingPiece& p : all) {
    const auto& range = shed ? p.x : p.y;
    if (p.part == PartName::studs) {
      const auto wall = wallOf(p, c.framing.selectionMeta);
      const engine::Wall low = shed ? engine::Wall::south : engine::Wall::west;
      const engine::Wall high = shed ? engine::Wall::north : engine::Wall::east;
      if (wall != low && wall != high) continue;
      const int side = wall == low ? 0 : 1;
      if (!nearestStud[side] || distance(p) < distance(*nearestStud[side])) nearestStud[side] = &p;
      continue;
    }
    if (range[1] >= cut - slab && range[0] <= cut + slab) pieces.push_back(p);
  }
  for (const FramingPiece* stud : nearestStud) {
    if (stud) pieces.push_back(*stud);
  }
  const engine::Wall looking = shed ? engine::Wall::east : engine::Wall::south;
  const ViewAxes view{ViewAxes::Kind::elevation, looking, W, D};
  auto [u0, u1, v0, v1] = extentOf(pieces, view);
  const QRectF drawing(area.left(), area.top(), area.width() - kNotesWidth, area.height());
  const QRectF fit = drawing.adjusted(80, 20, -80, -80);
  const DrawingScale scale = chooseScale(u1 - u0, v1 - v0, fit.size(), c.units);
  Drafting draft(painter, fit, u0, u1, v0, v1, scale, c.units);
  for (const FramingPiece& p : pieces) draft.member(outline(p, view), memberFill(p.part));

  const double floor = c.framing.zFloor, span = shed ? D : W;
  draft.line({u0 - 0.5, floor}, {u1 + 0.5, floor}, Weight::heavy);
  draft.dimension({0, floor}, {0, c.framing.zEave},
                  -(draft.at({0, 0}).x() - draft.at({u0, 0}).x()) - 20);
  const double ridgeU = shed ? span : span * c.input.ridgePosition;
  draft.dimension({ridgeU, floor}, {ridgeU, c.framing.zRidge},
                  draft.at({u1, 0}).x() - draft.at({ridgeU, 0}).x() + 20);
  // The eave overhang under the rafter tail, the span under the skids.
  double tail = c.framing.zEave;
  for (const FramingPiece& p : pieces) {
    if (p.part != PartName::rafters) continue;
    for (const Point2& q : outline(p, view)) tail = std::min(tail, q.v);
  }
  draft.dimension({u0, tail}, {0, tail}, 14);
  draft.dimension({0, v0}, {span, v0}, 16);
  const QPointF pitchAt =
      draft.at({span * 0.18, c.framing.zEave + 0.18 * span * c.input.roofPitch / 12 + 1.2});
  pitchMark(painter, draft, pitchAt, c.input.roofPitch, true);

  drawDrawingTitle(painter, QPointF(drawing.center().x(), drawing.bottom()),
                   shed ? QStringLiteral("ROOF SECTION — LOOKING EAST")
                        : QStringLiteral("ROOF SECTION — LOOKING NORTH"),
                   scale.label);

  NotesColumn notes(painter, area.right() - kNotesWidth + 10, area.top(), kNotesWidth - 12);
  notes.heading(QStringLiteral("SECTION"));
  notes.line(QStringLiteral("Cut through the building at the rafter %1 from the %2 outside face.")
                 .arg(draft.length(cut), shed ? QStringLiteral("west") : QStringLiteral("south")));
  notes.line(QStringLiteral("Pitch %1 in 12. Heights are from the top of the subfloor.")
                 .arg(QString::number(c.input.roofPitch, 'g', 4)));
  notes.line(
      QStringLiteral("Eave (top of wall plates) %1; ridge %2.")
          .arg(draft.length(c.framing.zEave - floor), draft.length(c.framing.zRidge - floor)));
  notes.line(QStringLiteral("Eave overhang %1 from the outside face of the wall.")
                 .arg(draft.length(c.input.overhangEave)));
  return scale.label;
}

}  // namespace tindrel::plans
