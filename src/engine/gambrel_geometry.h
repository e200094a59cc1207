#pragma once
// The gambrel roof's quantities that its framing, covering and corner-board stages share,
// derived in one place from the build's input and levels.
//
// Each half of the roof breaks at a knee from a steep lower slope to a shallow upper one; the
// ridge stands over the middle of the width. Rafters, sheathing, shingles and rake boards have
// their true thickness square to their slope, so on the lower slope they stand much taller
// measured plumb. Where two slopes meet at a knee the pieces are mitred on the line that
// halves the angle between them; at the ridge they meet plumb.
#include <array>

#include "engine/build_context.h"
#include "engine/primitives.h"
#include "engine/roof_geometry.h"

namespace tindrel::engine {

// A line across the roof, straight on each of its four slopes: the lower slope from the west
// eave to the west knee, the upper slope from there to the ridge line, the same mirrored east
// of the ridge line.
struct RoofLine {
  PointXZ knee;                   // where the west lower and upper slopes meet
  double lowerSlope, upperSlope;  // feet of height per foot of run
  double width;

  double ridgeX() const { return width / 2; }
  double at(double x) const;
  PointXZ eastKnee() const { return {width - knee.x, knee.z}; }
  PointXZ pointAt(double x) const { return {x, at(x)}; }
  // The parallel line `t` feet further out (negative: further in), measured square to each
  // slope: its knee lies on the line that halves the angle at this line's knee.
  RoofLine offset(double t) const;
};

// The four pieces of a layer lying between two roof lines: from the west tail to the west
// knee, to the ridge line, to the east knee and to the east tail, each listed from low x to
// high x. The tails are cut plumb at x = tail and x = WIDTH - tail.
struct RoofLayer {
  ProfileQuad westLower, westUpper, eastUpper, eastLower;
};
RoofLayer roofLayer(const RoofLine& bottom, const RoofLine& top, double tail);

// A gambrel roof. Its eave and ridge are the underside line's heights at the walls and at the
// ridge line; its rafter depth is measured square to the rafter.
struct GambrelRoof : GabledRoof {
  RoofLine underside;  // the rafters' lower edge: the outline of the gable ends
  RoofLine top;        // the rafters' upper edge, on which the sheathing lies
  // End cuts, degrees off square: plumb at the tails and the ridge, the mitre at the knees.
  double lowerPlumbCut, upperPlumbCut, kneeCut;

  double ridgeX() const { return underside.ridgeX(); }
  // The x positions where the outline breaks: west knee, ridge line, east knee.
  std::array<double, 3> outlineBreaks() const {
    return {underside.knee.x, ridgeX(), underside.eastKnee().x};
  }
};

GambrelRoof gambrelRoofOf(const BuildContext& ctx);

// The piece's length along its slope from its farthest point at one end to its farthest at
// the other, which is what the board it is cut from must hold (feet).
double lengthAlongSlope(const ProfileQuad& piece, double slope);

}  // namespace tindrel::engine
