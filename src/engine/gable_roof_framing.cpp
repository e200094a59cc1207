// Gable roof framing: rafter pairs with gussets and hurricane ties, rake framing, rafter ties,
// gable studs, the framing of gable openings and the gable cladding.
#include <algorithm>
#include <vector>

#include "engine/build_context.h"
#include "engine/cripple_layout.h"
#include "engine/hurricane_tie.h"
#include "engine/primitives.h"
#include "engine/roof_geometry.h"

namespace tindrel::engine {

namespace {

// Sheet gussets reach this far each side of the ridge line.
constexpr double kGussetReach = 1.5;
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

struct RafterPairKind {
  bool first = false;
  bool last = false;
  bool noTies = false;
  bool fly = false;
};

class GableFramer {
 public:
  explicit GableFramer(BuildContext& ctx) : ctx_(ctx), roof_(gableRoofOf(ctx)) {}

  void build() {
    const double skinT = ctx_.skin.skinT, rw = ctx_.dims.rafter_w, D = ctx_.in.depth;
    placeRafterPair(skinT, {.first = true});
    placeRafterPair(D - skinT - rw, {.last = true});
    if (roof_.rakeFraming) buildRakeFraming();
    buildCommonRafters();
    buildGableStuds(Wall::south);
    buildGableStuds(Wall::north);
    buildGableOpenings(Wall::south);
    buildGableOpenings(Wall::north);
    buildGableCladding(Wall::south);
    buildGableCladding(Wall::north);
  }

 private:
  struct Range {
    double lo, hi;
  };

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

  void addRafterHalves(double y) {
    TriangleBuffer& rafters = ctx_.buffer(PartName::rafters);
    const double rw = ctx_.dims.rafter_w, rd = roof_.rd, ridge = roof_.ridge;
    const double tailW = roof_.eave - roof_.dropW, tailE = roof_.eave - roof_.dropE;
    addSlopedBoxX(rafters, -roof_.eo, roof_.g, y, y + rw, tailW, tailW + rd, ridge, ridge + rd);
    addSlopedBoxX(rafters, roof_.g, roof_.width + roof_.eo, y, y + rw, ridge, ridge + rd, tailE,
                  tailE + rd);
    ctx_.memberList.addSloped(PartName::rafters, rw, rd, roof_.g + roof_.eo, ridge - tailW);
    ctx_.memberList.addSloped(PartName::rafters, rw, rd, roof_.width + roof_.eo - roof_.g,
                              ridge - tailE);
  }

  void addGusset(double y0, double y1) {
    const double top = roof_.topRidge(), g = roof_.g;
    addGablePrism(ctx_.buffer(PartName::gussets), g - kGussetReach, g + kGussetReach, g,
                  top - roof_.slopeW * kGussetReach, top - roof_.slopeE * kGussetReach, top, y0,
                  y1);
  }

  void placeRafterPair(double y, RafterPairKind kind) {
    addRafterHalves(y);
    const double rw = ctx_.dims.rafter_w, gt = ctx_.in.gussetThickness;
    if (!kind.fly) {
      if (!kind.first) addGusset(y - gt, y);
      if (!kind.last) addGusset(y + rw, y + rw + gt);
    }
    if (!kind.noTies && !kind.first && !kind.last) {
      TriangleBuffer& ties = ctx_.buffer(PartName::hurricane_ties);
      const double eave = roof_.eave;
      addSideWallHurricaneTie(ties, y, rw, ctx_.skin.skinT, 1.0, eave);
      addSideWallHurricaneTie(ties, y, rw, ctx_.in.width - ctx_.skin.skinT, -1.0, eave);
      ctx_.memberList.hurricaneTies += 2;
    }
  }

  void buildRakeFraming() {
    const double skinT = ctx_.skin.skinT, rw = ctx_.dims.rafter_w, D = ctx_.in.depth;
    const double ro = roof_.ro;
    // Doubled end rafters carry the lookouts' inner ends.
    addRafterHalves(skinT - rw);
    addRafterHalves(D - skinT);
    placeRafterPair(-ro, {.first = true, .noTies = true, .fly = true});
    placeRafterPair(D + ro - rw, {.last = true, .noTies = true, .fly = true});
    buildLookouts();
  }

  void addLookout(double x, double y0, double y1) {
    const double rw = ctx_.dims.rafter_w, rd = roof_.rd;
    const double z0 = roof_.rafterUnderside(x), z1 = roof_.rafterUnderside(x + rw);
    addSlopedBoxX(ctx_.buffer(PartName::rafter_ties), x, x + rw, y0, y1, z0, z0 + rd, z1, z1 + rd);
    ctx_.memberList.add(PartName::rafter_ties, rw, rd, y1 - y0);
  }

  void buildLookouts() {
    const double skinT = ctx_.skin.skinT, rw = ctx_.dims.rafter_w, D = ctx_.in.depth;
    const double W = roof_.width, ro = roof_.ro;
    // Between the fly rafter and the doubled end rafter on each side.
    const auto addPair = [&](double x) {
      addLookout(x, -ro + rw, skinT - rw);
      addLookout(x, D - skinT, D + ro - rw);
    };
    double x = 0;
    double lastPlaced = 0;
    bool placedAny = false;
    for (int step = 0; x < W && step < kMaxLayoutSteps; ++step) {
      addPair(x);
      lastPlaced = x;
      placedAny = true;
      x += kLookoutSpacing;
    }
    // One more at the east end unless the layout already reached it.
    if (placedAny && lastPlaced + rw < W - 0.1) addPair(W - rw);
  }

  void buildCommonRafters() {
    const double skinT = ctx_.skin.skinT, wallT = ctx_.skin.wallT, rw = ctx_.dims.rafter_w;
    const double D = ctx_.in.depth, W = roof_.width, eave = roof_.eave;
    double y = skinT + ctx_.in.rafterSpacing;
    int n = 1;
    for (; y <= D - skinT - 2 * rw && n <= kMaxLayoutSteps; ++n) {
      placeRafterPair(y, {});
      // Every second pair gets a tie lying on the top plates against its north face.
      if (n % 2 == 0 && wallT + kTieClearance < y && y < D - wallT - kTieClearance) {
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
    // Multiples of the spacing from the west outer face, like the wall studs below.
    double x = spacing;
    for (int step = 0; x < roof_.width - spacing && step < kMaxLayoutSteps; ++step) {
      const bool blocked = std::any_of(openings.begin(), openings.end(), [&](const auto& o) {
        return x + sw > o.s - sw && x < o.e + sw;
      });
      const double z0 = roof_.rafterUnderside(x), z1 = roof_.rafterUnderside(x + sw);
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
      addSlopedBoxX(ctx_.buffer(PartName::king_studs), x0, x1, r.lo, r.hi, eave,
                    roof_.rafterUnderside(x0), eave, roof_.rafterUnderside(x1));
      ctx_.memberList.addRakedTop(PartName::king_studs, sw, ctx_.dims.stud_d, eave,
                                  roof_.rafterUnderside(x0), roof_.rafterUnderside(x1), x1 - x0);
    };
    if (roof_.rafterUnderside(o.s - sw) > eave + kMinStudRise) addKingStud(o.s - sw, o.s);
    if (roof_.rafterUnderside(o.e + sw) > eave + kMinStudRise) addKingStud(o.e, o.e + sw);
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

  // A strip of cladding from height z up to the gable line, split at the ridge line.
  void addGableStrip(TriangleBuffer& buffer, double x0, double x1, double y0, double y1, double z) {
    const double g = roof_.g;
    if (x0 < g && g < x1) {
      addSlopedBoxX(buffer, x0, g, y0, y1, z, roof_.gableLine(x0), z, roof_.ridge);
      addSlopedBoxX(buffer, g, x1, y0, y1, z, roof_.ridge, z, roof_.gableLine(x1));
      return;
    }
    addSlopedBoxX(buffer, x0, x1, y0, y1, z, roof_.gableLine(x0), z, roof_.gableLine(x1));
  }

  void addGableCladding(TriangleBuffer& buffer, double y0, double y1,
                        const std::vector<WallOpening>& openings) {
    const double W = roof_.width, eave = roof_.eave, ridge = roof_.ridge;
    if (openings.empty()) {
      addGablePrism(buffer, 0, W, roof_.g, eave, eave, ridge, y0, y1);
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
      if (covering.empty()) {
        addGableStrip(buffer, a, b, y0, y1, eave);
        continue;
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
      // With no rake overhang the siding runs up to the rafters' top line and closes the end
      // rafters' faces; it is left whole.
      const double eave = roof_.eave, top = roof_.topRidge(), g = roof_.g;
      addSlopedBoxX(gableSiding, 0, g, sidingLo, sidingHi, eave, eave + roof_.rd, eave, top);
      addSlopedBoxX(gableSiding, g, roof_.width, sidingLo, sidingHi, eave, top, eave,
                    eave + roof_.rd);
    }
    if (ctx_.dims.sheathing > 0) {
      // The gable's own sheathing layer, between its siding and its framing, as on the wall.
      const double lo = south ? siding : D - skinT, hi = south ? skinT : D - siding;
      addGableCladding(ctx_.buffer(PartName::sheathing), lo, hi, openings);
    }
  }

  BuildContext& ctx_;
  const GableRoof roof_;
};

}  // namespace

void buildGableRoofFraming(BuildContext& ctx) {
  GableFramer(ctx).build();
}

}  // namespace tindrel::engine
