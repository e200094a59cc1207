#pragma once
// The framing members as the drawings need them: each piece's box read back from the
// framing triangles (every member is drawn as one box of 12 triangles), with the wall it
// stands in, and its outline seen along any of the building's axes.
#include <array>
#include <optional>
#include <vector>

#include "engine/engine_input.h"
#include "engine/framing_result.h"

namespace tindrel::plans {

struct Point2 {
  double u, v;
};

// A member drawn as one prism of 12 triangles: a box whose top and bottom may slope, or a
// profile (a rafter cut to its angles, a gusset) run across y. The box's extents and the
// height of its underside and top at each of its four plan corners (index [x end][y end]) say
// where it stands; its corners give its exact outline in any view. Feet.
struct FramingPiece {
  engine::PartName part;
  std::array<double, 2> x, y;  // low and high
  double zBottom[2][2], zTop[2][2];
  std::array<std::array<double, 3>, 8> corners;  // x, y, z; repeats fill a shape with fewer

  double zMin() const;
  double zMax() const;
};

// Every box of the given parts, part by part in the order given, each part's boxes in the
// order the engine drew them.
std::vector<FramingPiece> framingPieces(const engine::FramingResult& result,
                                        const std::vector<engine::PartName>& parts);

// The parts that make up a wall's frame, gable framing included.
const std::vector<engine::PartName>& wallFrameParts();

// The wall whose frame holds the piece: it lies within that wall's thickness from its outer
// face. The walls along x are tested first, so a corner stud belongs to "south" or "north".
std::optional<engine::Wall> wallOf(const FramingPiece& piece, const engine::SelectionMeta& meta);

// How a drawing looks at the building: the page's horizontal and vertical axes as functions
// of a point. Plans look down with north to the right; elevations look at a wall from
// outside, and a section looks the way the elevation of its wall does.
struct ViewAxes {
  enum class Kind { plan, elevation } kind = Kind::plan;
  engine::Wall wall = engine::Wall::south;  // elevations; and the section looks like this wall
  double width = 0, depth = 0;              // the building's footprint, feet
  bool northUp = false;                     // plans: north up instead of to the right

  Point2 project(double x, double y, double z) const;
};
// The convex outline of the piece's corners seen along the view.
std::vector<Point2> outline(const FramingPiece& piece, const ViewAxes& view);

// Along-wall position of a point as seen from outside: 0 at the wall's left outer corner.
double alongFromLeft(engine::Wall wall, double along, double wallLength);

}  // namespace tindrel::plans
