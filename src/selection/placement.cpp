#include "selection/placement.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/roof_profile.h"

namespace tindrel::selection {

using model::Json;

namespace {

// Sizes computed from percentages carry rounding noise; a gap that is exactly wide enough
// must still count.
constexpr double kRoundingSlack = 1e-9;

struct WallOpening {
  OpeningKind kind;
  int index;
  OpeningEntry entry;
};

// Every door (DOORS order), then every window (WINDOWS order), standing on `wall`.
void forEachOpeningOn(const model::ShedConfig& design, std::string_view wall,
                      const std::function<void(const WallOpening&)>& visit) {
  for (const OpeningKind kind : {OpeningKind::door, OpeningKind::window}) {
    const int count = openingCount(design, kind);
    for (int index = 0; index < count; ++index) {
      const Json* entry = openingAt(design, kind, index);
      if (entry == nullptr) continue;
      const OpeningEntry opening = readOpening(*entry, kind);
      if (opening.wall == wall) visit({kind, index, opening});
    }
  }
}

OpeningSpan spanOf(const OpeningEntry& opening, double wallLenIn) {
  const double center = wallLenIn * opening.centerPct / 100;
  return {center - opening.width / 2, center + opening.width / 2};
}

void sortByLeft(std::vector<OpeningSpan>& spans) {
  std::stable_sort(spans.begin(), spans.end(),
                   [](const OpeningSpan& a, const OpeningSpan& b) { return a.left < b.left; });
}

// A gable door's band starts at the top of the wall whatever its own sill.
Band bandOf(const WallOpening& o, double wallHeightIn) {
  if (o.kind == OpeningKind::window) return {o.entry.sill, o.entry.height};
  return {o.entry.gable ? wallHeightIn : 0, o.entry.height};
}

bool bandsComeNear(const Band& a, const Band& b) {
  return a.sill < b.sill + b.height + OPENING_GAP_IN && a.sill + a.height + OPENING_GAP_IN > b.sill;
}

struct Gap {
  double start, end;
  double size() const { return end - start; }
  double middle() const { return (start + end) / 2; }
};

}  // namespace

WallSpans collectWallOpenings(const model::ShedConfig& design, std::string_view wall,
                              std::optional<bool> gable, std::optional<Band> band) {
  WallSpans result;
  result.wallLenIn = wallLengthIn(design, wall);
  const double wallHeightIn = wallHeightFt(design) * 12;
  forEachOpeningOn(design, wall, [&](const WallOpening& o) {
    if (gable && o.entry.gable != *gable) return;
    if (band && !bandsComeNear(bandOf(o, wallHeightIn), *band)) return;
    result.spans.push_back(spanOf(o.entry, result.wallLenIn));
  });
  sortByLeft(result.spans);
  return result;
}

std::optional<double> findBestPosition(const model::ShedConfig& design, std::string_view wall,
                                       double widthIn, std::optional<bool> gable,
                                       std::optional<Band> band) {
  const WallSpans wallSpans = collectWallOpenings(design, wall, gable, band);
  const double length = wallSpans.wallLenIn;
  if (!(length > 0)) return std::nullopt;

  std::vector<Gap> gaps;
  const auto offer = [&](double start, double end) {
    if (end - start >= widthIn - kRoundingSlack) gaps.push_back({start, end});
  };
  double cursor = OPENING_GAP_IN;
  for (const OpeningSpan& span : wallSpans.spans) {
    offer(cursor, span.left - OPENING_GAP_IN);
    // An opening nested inside an earlier one must not move the cursor back over it.
    cursor = std::max(cursor, span.right + OPENING_GAP_IN);
  }
  offer(cursor, length - OPENING_GAP_IN);
  if (gaps.empty()) return std::nullopt;

  // Larger first (within 0.1 in counts as equal), then nearer the wall's middle, then the
  // earlier gap.
  const auto offCentre = [&](const Gap& g) { return std::abs(g.middle() - length / 2); };
  const Gap* best = &gaps.front();
  for (const Gap& gap : gaps) {
    if (gap.size() > best->size() + 0.1) {
      best = &gap;
    } else if (std::abs(gap.size() - best->size()) <= 0.1 &&
               offCentre(gap) < offCentre(*best) - kRoundingSlack) {
      best = &gap;
    }
  }
  return best->middle() / length * 100;
}

std::optional<double> validatePosition(const model::ShedConfig& design, OpeningKind kind, int index,
                                       std::string_view wall, double pct) {
  const Json* stored = openingAt(design, kind, index);
  if (stored == nullptr) return std::nullopt;
  const OpeningEntry entry = readOpening(*stored, kind);
  const WallSpans wallSpans = collectWallOpenings(design, wall, entry.gable);
  const double length = wallSpans.wallLenIn;
  if (!(length > 0)) return std::nullopt;

  const double half = entry.width / 2;
  const double center = length * pct / 100;
  const double left = center - half;
  const double right = center + half;
  if (left < OPENING_GAP_IN) return (OPENING_GAP_IN + half) / length * 100;
  if (right > length - OPENING_GAP_IN) return (length - OPENING_GAP_IN - half) / length * 100;

  const OpeningSpan self = spanOf(entry, length);
  for (const OpeningSpan& span : wallSpans.spans) {
    const bool isSelf =
        std::abs(span.left - self.left) <= 1 && std::abs(span.right - self.right) <= 1;
    if (isSelf) continue;
    if (right + OPENING_GAP_IN > span.left && left - OPENING_GAP_IN < span.right) {
      return std::nullopt;
    }
  }
  return pct;
}

namespace {

// The top of a gable end as the engine frames it: the roof's outline over the end walls, in
// feet above the wall top at x feet from the west wall. A roof without one (a shed roof) is
// measured under the gable triangle of ROOF_PITCH and RIDGE_POSITION.
class GableLine {
 public:
  explicit GableLine(const model::ShedConfig& design)
      : profile_(engine::roofProfileOf(design)), width_(shedWidthFt(design)) {
    if (!profile_.outline.empty()) return;
    const double pitch = model::numberOrFallback(design, "ROOF_PITCH", 5);
    // The engine builds the ridge within this range whatever the record holds.
    ridge_ = width_ * std::clamp(model::numberOrFallback(design, "RIDGE_POSITION", 0.5), 0.1, 0.9);
    peak_ = pitch / 12 * std::min(ridge_, width_ - ridge_);
  }

  double width() const { return width_; }

  double riseAt(double x) const {
    if (!profile_.outline.empty()) return profile_.heightAt(x) - profile_.outline.front().z;
    return x <= ridge_ ? x / ridge_ * peak_ : peak_ * (width_ - x) / (width_ - ridge_);
  }

  // Both outlines only ever bend downwards (a gambrel's upper slope is the shallower), so
  // over an opening the roof is lowest at one of its edges.
  double heightOver(double pct, double widthIn) const {
    const double center = width_ * pct / 100;
    const double half = widthIn / 12 / 2;
    return std::min(riseAt(std::max(0.0, center - half)), riseAt(std::min(width_, center + half)));
  }

 private:
  engine::RoofProfile profile_;
  double width_;
  double ridge_ = 0, peak_ = 0;
};

}  // namespace

double gableHeightAt(const model::ShedConfig& design, double pct, double widthIn) {
  return GableLine(design).heightOver(pct, widthIn);
}

std::optional<OpeningLimits> getOpeningLimits(const model::ShedConfig& design, OpeningKind kind,
                                              int index, std::string_view wall) {
  const Json* stored = openingAt(design, kind, index);
  if (stored == nullptr) return std::nullopt;
  const OpeningEntry entry = readOpeningInGroup(*stored, kind);
  const double length = wallLengthIn(design, wall);
  const double half = entry.width / 2;
  const double center = length * entry.centerPct / 100;
  const double margin = std::max(OPENING_GAP_IN, END_MARGIN_MIN_IN);

  std::vector<OpeningSpan> neighbours;
  forEachOpeningOn(design, wall, [&](const WallOpening& o) {
    if (o.kind == kind && o.index == index) return;
    if (o.entry.gable != entry.gable) return;
    neighbours.push_back(spanOf(o.entry, length));
  });
  sortByLeft(neighbours);

  // Position, and the width that keeps the centre where it is. A neighbour that straddles
  // the centre counts on neither side.
  double lo = margin + half;
  double hi = length - margin - half;
  double roomLeft = center - margin;
  double roomRight = length - center - margin;
  for (const OpeningSpan& n : neighbours) {
    if (n.right <= center) {
      lo = std::max(lo, n.right + OPENING_GAP_IN + half);
      roomLeft = std::min(roomLeft, center - n.right - OPENING_GAP_IN);
    }
    if (n.left >= center) {
      hi = std::min(hi, n.left - OPENING_GAP_IN - half);
      roomRight = std::min(roomRight, n.left - center - OPENING_GAP_IN);
    }
  }
  OpeningLimits limits;
  limits.posMinPct = std::max(1.0, lo / length * 100);
  limits.posMaxPct = std::min(99.0, hi / length * 100);
  const double minWidth = kind == OpeningKind::door ? 24 : 12;
  double maxWidth = std::floor(2 * std::min(roomLeft, roomRight));

  const double wallHeightIn = wallHeightFt(design) * 12;
  double maxHeight =
      kind == OpeningKind::door ? wallHeightIn - 12 : std::min(60.0, wallHeightIn - entry.sill - 6);
  if (entry.gable) {
    const GableLine line(design);
    const double roof = line.heightOver(entry.centerPct, entry.width);
    const double above = std::max(0.0, entry.sill - wallHeightIn);
    maxHeight = std::max(12.0, wholeInchesOf(roof * 12 - above - 6));
    // The roof line must clear the top of the opening by 6 in.
    const double needIn = entry.height + above + 6;
    const auto roomFor = [&](double pct, double widthIn) {
      return line.heightOver(pct, widthIn) * 12 + kRoofNoiseIn >= needIn;
    };
    double candidate = maxWidth;
    while (candidate > minWidth && !roomFor(entry.centerPct, candidate)) {
      candidate -= 2;
    }
    maxWidth = std::max(minWidth, candidate);

    const auto fits = [&](double p) { return roomFor(p, entry.width); };
    const double scanMin = limits.posMinPct;
    const double scanMax = limits.posMaxPct;
    for (double p = scanMin; p <= scanMax; p += 0.5) {
      if (fits(p)) {
        limits.posMinPct = p;
        break;
      }
    }
    for (double p = scanMax; p >= scanMin; p -= 0.5) {
      if (fits(p)) {
        limits.posMaxPct = p;
        break;
      }
    }
    limits.sillMinIn = wallHeightIn + 2;
    limits.sillMaxIn =
        std::max(wallHeightIn + 2, wallHeightIn + wholeInchesOf(roof * 12) - entry.height - 6);
  }
  const double minHeight = kind == OpeningKind::window ? 12 : (entry.gable ? 36 : 60);

  limits.posMaxPct = std::max(limits.posMinPct, limits.posMaxPct);
  limits.minWidthIn = minWidth;
  limits.maxWidthIn = std::max(minWidth, maxWidth);
  limits.minHeightIn = minHeight;
  limits.maxHeightIn = std::max(minHeight, maxHeight);
  return limits;
}

}  // namespace tindrel::selection
