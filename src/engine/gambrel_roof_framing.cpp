// Gambrel roof framing: frames of four rafters joined by plywood gussets at the knees and the
// ridge, on the row every roof with gable ends shares, and the gable ends framed and clad up to
// the broken outline.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/build_context.h"
#include "engine/gable_ends.h"
#include "engine/gambrel_geometry.h"
#include "engine/primitives.h"
#include "engine/rafter_frames.h"

namespace tindrel::engine {

namespace {

// Gussets reach this far along the rafters' top edge each side of a joint.
constexpr double kGussetReach = 1.0;
// ... but no further than this share of a rafter, so a knee's and the ridge's gussets never meet.
constexpr double kGussetShare = 0.45;
// A gusset's lower corner reaches this far past the rafters' inner corner at the joint.
constexpr double kGussetDrop = inches(2);
// Every frame gets a rafter tie: with hinged knees the frame would spread the walls without
// one, and the ties carry a loft floor.
constexpr int kFramesPerTie = 1;

// A plywood plate over a joint on the rafters' faces, shaped as a kite: its two upper edges lie
// along the rafters' top edges for `reach` each side of the apex, and its lower corner stands
// on the line that halves the joint, past the rafters' inner corner by kGussetDrop, so the
// whole joint lies inside it.
ProfileQuad gussetAt(PointXZ apex, double slopeBefore, double slopeAfter, double reach,
                     double depth) {
  const double before = std::atan(slopeBefore), after = std::atan(slopeAfter);
  const double bisector = (before + after) / 2, halfBend = (before - after) / 2;
  const PointXZ a{apex.x - reach * std::cos(before), apex.z - reach * std::sin(before)};
  const PointXZ b{apex.x + reach * std::cos(after), apex.z + reach * std::sin(after)};
  // Past the straight edge between a and b too, so the kite stays convex at a sharp bend.
  const double down =
      std::max(depth / std::cos(halfBend), reach * std::sin(halfBend)) + kGussetDrop;
  const PointXZ low{apex.x + down * std::sin(bisector), apex.z - down * std::cos(bisector)};
  return {low, b, apex, a};
}

ProfileQuad mirroredGusset(const ProfileQuad& g, double width) {
  const auto m = [&](PointXZ p) { return PointXZ{width - p.x, p.z}; };
  return {m(g.bottomStart), m(g.bottomEnd), m(g.topEnd), m(g.topStart)};
}

// The frame's pieces, worked out once: the rafters as cut and the gussets at its three joints.
class GambrelFrame {
 public:
  GambrelFrame(BuildContext& ctx, const GambrelRoof& roof)
      : ctx_(ctx), roof_(roof), rafters_(roofLayer(roof.underside, roof.top, -roof.eo)) {
    const RoofLine& top = roof_.top;
    const double lower = top.lowerSlope, upper = top.upperSlope;
    // Top edges from the wall's outer face to the knee, and from the knee to the ridge line.
    const double lowerRafter = top.knee.x * std::hypot(1.0, lower);
    const double upperRafter = (top.ridgeX() - top.knee.x) * std::hypot(1.0, upper);
    const double kneeReach = std::max(
        0.0, std::min({kGussetReach, kGussetShare * lowerRafter, kGussetShare * upperRafter}));
    const double ridgeReach = std::max(0.0, std::min(kGussetReach, kGussetShare * upperRafter));
    westKnee_ = gussetAt(top.knee, lower, upper, kneeReach, roof_.rd);
    eastKnee_ = mirroredGusset(westKnee_, roof_.width);
    ridge_ = gussetAt(top.pointAt(top.ridgeX()), upper, -upper, ridgeReach, roof_.rd);
    // Cut plumb at the tails and the ridge and mitred at the knees.
    const double rw = ctx_.dims.rafter_w;
    const double tail = roof_.lowerPlumbCut, ridge = roof_.upperPlumbCut, knee = roof_.kneeCut;
    const struct {
      double slope, cutStart, cutEnd;
    } ends[kRafters] = {
        {lower, tail, knee}, {upper, knee, ridge}, {-upper, ridge, knee}, {-lower, knee, tail}};
    for (std::size_t i = 0; i < kRafters; ++i) {
      const double length = lengthAlongSlope(*faces_[i], ends[i].slope);
      cuts_[i] =
          memberPiece(PartName::rafters, rw, roof_.rd, length, ends[i].cutStart, ends[i].cutEnd);
    }
  }

  void addRafters(double y) {
    TriangleBuffer& rafters = ctx_.buffer(PartName::rafters);
    const double rw = ctx_.dims.rafter_w;
    for (std::size_t i = 0; i < kRafters; ++i) {
      addProfileQuad(rafters, *faces_[i], y, y + rw);
      ctx_.memberList.add(cuts_[i]);
    }
  }

  void addGussets(double y0, double y1) {
    TriangleBuffer& gussets = ctx_.buffer(PartName::gussets);
    for (const ProfileQuad* g : {&westKnee_, &ridge_, &eastKnee_}) {
      addProfileQuad(gussets, *g, y0, y1);
    }
  }

 private:
  BuildContext& ctx_;
  const GambrelRoof& roof_;
  // West lower, west upper, east upper, east lower.
  static constexpr std::size_t kRafters = 4;
  const RoofLayer rafters_;
  const std::array<const ProfileQuad*, kRafters> faces_ = {
      &rafters_.westLower, &rafters_.westUpper, &rafters_.eastUpper, &rafters_.eastLower};
  std::array<MemberPiece, kRafters> cuts_{};
  ProfileQuad westKnee_{}, ridge_{}, eastKnee_{};
};

GableEndOutline gableEndOutline(const GambrelRoof& roof) {
  const RoofLine& under = roof.underside;
  const RoofLine& top = roof.top;
  std::vector<OutlinePoint> breaks;
  for (const double x : roof.outlineBreaks()) breaks.push_back({x, under.at(x)});
  // A knee whose top edge lies outside the wall (deep rafters on a tiny shed) adds no piece.
  const double knee = std::clamp(top.knee.x, 0.0, top.ridgeX());
  std::vector<OutlinePoint> rafterTop;
  for (const double x : {0.0, knee, top.ridgeX(), roof.width - knee, roof.width}) {
    rafterTop.push_back({x, top.at(x)});
  }
  return {.width = roof.width,
          .eave = roof.eave,
          .ridge = roof.ridge,
          .studTop = [&under](double x) { return under.at(x); },
          .claddingTop = [&under](double x) { return under.at(x); },
          .breaks = std::move(breaks),
          .rafterTop = std::move(rafterTop),
          .rakeFraming = roof.rakeFraming};
}

}  // namespace

void buildGambrelRoofFraming(BuildContext& ctx) {
  const GambrelRoof roof = gambrelRoofOf(ctx);
  GambrelFrame frame(ctx, roof);
  const RafterFrame row{.addRafters = [&](double y) { frame.addRafters(y); },
                        .addGussets = [&](double y0, double y1) { frame.addGussets(y0, y1); },
                        .rafterUnderside = [&](double x) { return roof.underside.at(x); },
                        .rafterTop = [&](double x) { return roof.top.at(x); },
                        .tieEvery = kFramesPerTie};
  buildRafterFrames(ctx, roof, row);
  buildGableEnds(ctx, gableEndOutline(roof));
}

}  // namespace tindrel::engine
