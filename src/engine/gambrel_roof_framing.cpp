// Gambrel roof framing: frames of four rafters joined by plywood gussets at the knees and the
// ridge, hurricane ties, rafter ties at plate level, rake framing, and the gable ends framed
// and clad up to the broken outline, with their doors and windows.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/build_context.h"
#include "engine/cripple_layout.h"
#include "engine/gambrel_geometry.h"
#include "engine/hurricane_tie.h"
#include "engine/primitives.h"

namespace tindrel::engine {

namespace {

// Gussets reach this far along the rafters' top edge each side of a joint.
constexpr double kGussetReach = 1.0;
// ... but no further than this share of a rafter, so a knee's and the ridge's gussets never meet.
constexpr double kGussetShare = 0.45;
// A gusset's lower corner reaches this far past the rafters' inner corner at the joint.
constexpr double kGussetDrop = inches(2);
// Lookouts stand every 2 ft from the west outer face.
constexpr double kLookoutSpacing = 2.0;
// Rafter ties stay clear of this much room inside each gable wall.
constexpr double kTieClearance = 2.0;
// A stud shorter than this above the eave is not worth cutting.
constexpr double kMinStudRise = 0.05;
// A gable opening this close to the eave needs no sill: its jack studs stand on the wall top.
constexpr double kGableSillMargin = 0.1;
// Tolerances when splitting the gable cladding at opening edges.
constexpr double kCladdingGap = 0.001;
constexpr double kCladdingStep = 0.01;

struct FrameKind {
  bool first = false;
  bool last = false;
  bool noTies = false;
  bool fly = false;
};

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

class GambrelFramer {
 public:
  explicit GambrelFramer(BuildContext& ctx)
      : ctx_(ctx),
        roof_(gambrelRoofOf(ctx)),
        rafters_(roofLayer(roof_.underside, roof_.top, -roof_.eo)) {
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
  }

  void build() {
    const double skinT = ctx_.skin.skinT, rw = ctx_.dims.rafter_w, D = ctx_.in.depth;
    placeFrame(skinT, {.first = true});
    placeFrame(D - skinT - rw, {.last = true});
    if (roof_.rakeFraming) buildRakeFraming();
    buildCommonFrames();
    for (const Wall wall : {Wall::south, Wall::north}) buildGableStuds(wall);
    for (const Wall wall : {Wall::south, Wall::north}) buildGableOpenings(wall);
    for (const Wall wall : {Wall::south, Wall::north}) buildGableCladding(wall);
  }

 private:
  struct Range {
    double lo, hi;
  };

  double outline(double x) const { return roof_.underside.at(x); }

  // The gable's framing range across its thickness, the same as the wall's below it.
  Range framingRange(Wall wall) const {
    const double skinT = ctx_.skin.skinT, sd = ctx_.dims.stud_d, D = ctx_.in.depth;
    if (wall == Wall::south) return {skinT, skinT + sd};
    return {D - skinT - sd, D - skinT};
  }

  std::vector<WallOpening> gableOpenings(Wall wall) const {
    std::vector<WallOpening> out;
    for (const WallOpening& o : ctx_.openings.on(wall)) {
      if (isGableOpening(o, ctx_.lv)) out.push_back(o);
    }
    return out;
  }

  // West lower, west upper, east upper, east lower: cut plumb at the tails and the ridge and
  // mitred at the knees.
  void addRafters(double y) {
    TriangleBuffer& rafters = ctx_.buffer(PartName::rafters);
    const double rw = ctx_.dims.rafter_w, lower = roof_.top.lowerSlope;
    const double upper = roof_.top.upperSlope;
    const double tail = roof_.lowerPlumbCut, ridge = roof_.upperPlumbCut, knee = roof_.kneeCut;
    const struct {
      const ProfileQuad& piece;
      double slope, cutStart, cutEnd;
    } pieces[] = {{rafters_.westLower, lower, tail, knee},
                  {rafters_.westUpper, upper, knee, ridge},
                  {rafters_.eastUpper, -upper, ridge, knee},
                  {rafters_.eastLower, -lower, knee, tail}};
    for (const auto& p : pieces) {
      addProfileQuad(rafters, p.piece, y, y + rw);
      ctx_.memberList.add(PartName::rafters, rw, roof_.rd, lengthAlongSlope(p.piece, p.slope),
                          p.cutStart, p.cutEnd);
    }
  }

  void addGussets(double y0, double y1) {
    TriangleBuffer& gussets = ctx_.buffer(PartName::gussets);
    for (const ProfileQuad* g : {&westKnee_, &ridge_, &eastKnee_}) {
      addProfileQuad(gussets, *g, y0, y1);
    }
  }

  void placeFrame(double y, FrameKind kind) {
    addRafters(y);
    const double rw = ctx_.dims.rafter_w, gt = ctx_.in.gussetThickness;
    // An end frame's outer face is left bare for the gable's cladding.
    if (!kind.fly) {
      if (!kind.first) addGussets(y - gt, y);
      if (!kind.last) addGussets(y + rw, y + rw + gt);
    }
    if (!kind.noTies && !kind.first && !kind.last) {
      TriangleBuffer& ties = ctx_.buffer(PartName::hurricane_ties);
      const double skinT = ctx_.skin.skinT, eave = roof_.eave;
      addSideWallHurricaneTie(ties, y, rw, skinT, 1.0, eave);
      addSideWallHurricaneTie(ties, y, rw, roof_.width - skinT, -1.0, eave);
      ctx_.memberList.hurricaneTies += 2;
    }
  }

  void buildRakeFraming() {
    const double skinT = ctx_.skin.skinT, rw = ctx_.dims.rafter_w, D = ctx_.in.depth;
    const double ro = roof_.ro;
    // Doubled end frames carry the lookouts' inner ends.
    addRafters(skinT - rw);
    addRafters(D - skinT);
    placeFrame(-ro, {.first = true, .noTies = true, .fly = true});
    placeFrame(D + ro - rw, {.last = true, .noTies = true, .fly = true});
    buildLookouts();
  }

  // Flush with the rafters between their underside and top edges.
  void addLookout(double x, double y0, double y1) {
    const double rw = ctx_.dims.rafter_w;
    const RoofLine& under = roof_.underside;
    const RoofLine& top = roof_.top;
    addSlopedBoxX(ctx_.buffer(PartName::rafter_ties), x, x + rw, y0, y1, under.at(x), top.at(x),
                  under.at(x + rw), top.at(x + rw));
    ctx_.memberList.add(PartName::rafter_ties, rw, roof_.rd, y1 - y0);
  }

  void buildLookouts() {
    const double skinT = ctx_.skin.skinT, rw = ctx_.dims.rafter_w, D = ctx_.in.depth;
    const double W = roof_.width, ro = roof_.ro;
    // Between the fly frame and the doubled end frame on each side.
    const auto addPair = [&](double x) {
      addLookout(x, -ro + rw, skinT - rw);
      addLookout(x, D - skinT, D + ro - rw);
    };
    double x = 0;
    double lastPlaced = 0;
    bool placedAny = false;
    for (int n = 0; x < W && n < kMaxLayoutSteps; ++n) {
      addPair(x);
      lastPlaced = x;
      placedAny = true;
      x += kLookoutSpacing;
    }
    // One more at the east end unless the layout already reached it.
    if (placedAny && lastPlaced + rw < W - 0.1) addPair(W - rw);
  }

  // Every frame gets a tie on the top plates against its north face: with hinged knees the
  // frame would spread the walls without one, and the ties carry a loft floor.
  void buildCommonFrames() {
    const double skinT = ctx_.skin.skinT, wallT = ctx_.skin.wallT, rw = ctx_.dims.rafter_w;
    const double D = ctx_.in.depth, W = roof_.width, eave = roof_.eave;
    double y = skinT + ctx_.in.rafterSpacing;
    for (int n = 1; y <= D - skinT - 2 * rw && n <= kMaxLayoutSteps; ++n) {
      placeFrame(y, {});
      if (wallT + kTieClearance < y && y < D - wallT - kTieClearance) {
        addBox(ctx_.buffer(PartName::rafter_ties), skinT, y + rw, eave, W - skinT,
               y + rw + ctx_.dims.plate, eave + ctx_.dims.stud_d);
        ctx_.memberList.add(PartName::rafter_ties, ctx_.dims.plate, ctx_.dims.stud_d,
                            W - 2 * skinT);
      }
      y += ctx_.in.rafterSpacing;
    }
  }

  void buildGableStuds(Wall wall) {
    const Range r = framingRange(wall);
    const std::vector<WallOpening> openings = gableOpenings(wall);
    const double sw = ctx_.dims.stud_w, spacing = ctx_.in.studSpacing, eave = roof_.eave;
    TriangleBuffer& studs = ctx_.buffer(PartName::gable_studs);
    // Multiples of the spacing from the west outer face, like the wall studs below. A stud
    // across a knee or the ridge line is cut straight between its two faces, just under the
    // outline.
    double x = spacing;
    for (int n = 0; x < roof_.width - spacing && n < kMaxLayoutSteps; ++n) {
      const bool blocked = std::any_of(openings.begin(), openings.end(), [&](const auto& o) {
        return x + sw > o.s - sw && x < o.e + sw;
      });
      const double z0 = outline(x), z1 = outline(x + sw);
      if (!blocked && std::min(z0, z1) > eave + kMinStudRise) {
        addSlopedBoxX(studs, x, x + sw, r.lo, r.hi, eave, z0, eave, z1);
        ctx_.memberList.addRakedTop(PartName::gable_studs, sw, ctx_.dims.stud_d, eave, z0, z1, sw);
      }
      x += spacing;
    }
  }

  void frameGableOpening(const WallOpening& o, Range r) {
    const double sw = ctx_.dims.stud_w, eave = roof_.eave;
    const double hTop = std::min(o.zTop + headerDepth(o.e - o.s), roof_.ridge);
    const auto addKingStud = [&](double x0, double x1) {
      const double z0 = outline(x0), z1 = outline(x1);
      addSlopedBoxX(ctx_.buffer(PartName::king_studs), x0, x1, r.lo, r.hi, eave, z0, eave, z1);
      ctx_.memberList.addRakedTop(PartName::king_studs, sw, ctx_.dims.stud_d, eave, z0, z1,
                                  x1 - x0);
    };
    if (outline(o.s - sw) > eave + kMinStudRise) addKingStud(o.s - sw, o.s);
    if (outline(o.e + sw) > eave + kMinStudRise) addKingStud(o.e, o.e + sw);
    addBox(ctx_.buffer(PartName::headers), o.s, r.lo, o.zTop, o.e, r.hi, hTop);
    ctx_.memberList.addWallMember(PartName::headers, o.e - o.s, hTop - o.zTop);
    TriangleBuffer& jacks = ctx_.buffer(PartName::jack_studs);
    addBox(jacks, o.s, r.lo, eave, o.s + sw, r.hi, o.zTop);
    ctx_.memberList.addWallMember(PartName::jack_studs, sw, o.zTop - eave);
    addBox(jacks, o.e - sw, r.lo, eave, o.e, r.hi, o.zTop);
    ctx_.memberList.addWallMember(PartName::jack_studs, sw, o.zTop - eave);
    if (o.zBot > eave + kGableSillMargin) frameGableSill(o, r);
  }

  void frameGableSill(const WallOpening& o, Range r) {
    const double sw = ctx_.dims.stud_w, plate = ctx_.dims.plate, spacing = ctx_.in.studSpacing;
    const double eave = roof_.eave, sillBot = o.zBot - plate;
    addBox(ctx_.buffer(PartName::sills), o.s, r.lo, sillBot, o.e, r.hi, o.zBot);
    ctx_.memberList.addWallMember(PartName::sills, o.e - o.s, plate);
    // Cripples on the stud layout, counted from the west outer face.
    TriangleBuffer& cripples = ctx_.buffer(PartName::cripples);
    forEachCripple(o.s + sw, o.e - sw, sw, spacing, kCrippleSlack, [&](double p) {
      addBox(cripples, p, r.lo, eave, p + sw, r.hi, sillBot);
      ctx_.memberList.addWallMember(PartName::cripples, sw, sillBot - eave);
    });
  }

  void buildGableOpenings(Wall wall) {
    const Range r = framingRange(wall);
    for (const WallOpening& o : gableOpenings(wall)) frameGableOpening(o, r);
  }

  // A strip of cladding from height z up to the outline, split where the outline breaks.
  void addGableStrip(TriangleBuffer& buffer, double x0, double x1, double y0, double y1, double z) {
    double a = x0;
    for (const double b : roof_.outlineBreaks()) {
      if (a < b && b < x1) {
        addSlopedBoxX(buffer, a, b, y0, y1, z, outline(a), z, outline(b));
        a = b;
      }
    }
    addSlopedBoxX(buffer, a, x1, y0, y1, z, outline(a), z, outline(x1));
  }

  void addGableCladding(TriangleBuffer& buffer, double y0, double y1,
                        const std::vector<WallOpening>& openings) {
    const double W = roof_.width, eave = roof_.eave, ridge = roof_.ridge;
    // Whole, it is one strip split at the knees and the ridge line: panels meeting plumb there
    // as sheets do, rather than a fan of triangles whose seams would run across the face.
    if (openings.empty()) {
      addGableStrip(buffer, 0, W, y0, y1, eave);
      return;
    }
    std::vector<double> breaks = {0, W};
    for (const WallOpening& o : openings) {
      breaks.push_back(o.s);
      breaks.push_back(o.e);
    }
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
      const double a = breaks[i], b = breaks[i + 1];
      if (b - a < kCladdingGap) continue;
      std::vector<WallOpening> covering;
      for (const WallOpening& o : openings) {
        if (o.s < b - kCladdingGap && o.e > a + kCladdingGap) covering.push_back(o);
      }
      std::stable_sort(covering.begin(), covering.end(),
                       [](const auto& l, const auto& r) { return l.zBot < r.zBot; });
      // Fill below each opening up from the last one's top, then the strip above them all.
      double z = eave;
      for (const WallOpening& o : covering) {
        if (o.zBot > z + kCladdingStep) addBox(buffer, a, y0, z, b, y1, o.zBot);
        z = std::max(z, o.zTop);
      }
      if (z < ridge - kCladdingStep) addGableStrip(buffer, a, b, y0, y1, z);
    }
  }

  void buildGableCladding(Wall wall) {
    const double D = ctx_.in.depth, siding = ctx_.dims.siding, skinT = ctx_.skin.skinT;
    const std::vector<WallOpening> openings = gableOpenings(wall);
    const bool south = wall == Wall::south;
    const double sidingLo = south ? 0 : D - siding, sidingHi = south ? siding : D;
    TriangleBuffer& gableSiding = ctx_.buffer(PartName::gable_siding);
    if (roof_.rakeFraming) {
      addGableCladding(gableSiding, sidingLo, sidingHi, openings);
    } else {
      // With no rake overhang the siding runs up to the rafters' top edge and closes the end
      // rafters' faces; it is left whole.
      const RoofLine& top = roof_.top;
      const double W = roof_.width, eave = roof_.eave;
      // A knee whose top edge lies outside the wall (deep rafters on a tiny shed) adds no piece.
      const double knee = std::clamp(top.knee.x, 0.0, top.ridgeX());
      const double xs[] = {0, knee, top.ridgeX(), W - knee, W};
      for (std::size_t i = 0; i + 1 < std::size(xs); ++i) {
        addSlopedBoxX(gableSiding, xs[i], xs[i + 1], sidingLo, sidingHi, eave, top.at(xs[i]), eave,
                      top.at(xs[i + 1]));
      }
    }
    if (ctx_.dims.sheathing > 0) {
      // The gable's own sheathing layer, between its siding and its framing, as on the wall.
      const double lo = south ? siding : D - skinT, hi = south ? skinT : D - siding;
      addGableCladding(ctx_.buffer(PartName::sheathing), lo, hi, openings);
    }
  }

  BuildContext& ctx_;
  const GambrelRoof roof_;
  const RoofLayer rafters_;
  ProfileQuad westKnee_{}, ridge_{}, eastKnee_{};
};

}  // namespace

void buildGambrelRoofFraming(BuildContext& ctx) {
  GambrelFramer(ctx).build();
}

}  // namespace tindrel::engine
