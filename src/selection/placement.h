#pragma once
// A wall seen as a line of occupied intervals, in inches from the wall's start (the west end of
// "south" and "north", the south end of "east" and "west"), and the placement rules built on
// it. Openings of one wall form two independent groups by their `gable` flag: ordinary openings
// stand on the wall, gable openings sit in the gable triangle above it. Nothing here reports a
// message: a request that cannot be met gives nothing.
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "model/record.h"
#include "selection/opening_entry.h"

namespace tindrel::selection {

// Least clear distance between two openings of one group, and between an opening and a wall end.
inline constexpr double OPENING_GAP_IN = 8;
// Lower bound of the wall-end margin of the limits; the margin used is the larger constant.
inline constexpr double END_MARGIN_MIN_IN = 4;

struct OpeningSpan {
  double left = 0;
  double right = 0;
};

// A vertical band, inches above the floor.
struct Band {
  double sill = 0;
  double height = 0;
};

struct WallSpans {
  std::vector<OpeningSpan> spans;  // sorted by `left`
  double wallLenIn = 0;
};

// The spans of the wall's doors and windows; `gable` keeps one group only, `band` only the
// openings whose vertical band comes within 8 in of it (a door's band starts at the floor, or
// at the top of the wall for a gable door).
WallSpans collectWallOpenings(const model::ShedConfig& design, std::string_view wall,
                              std::optional<bool> gable = std::nullopt,
                              std::optional<Band> band = std::nullopt);

// `x_center_pct` for a new opening `widthIn` wide: the middle of the largest free gap between
// the 8-in clearances, or nothing when no gap is wide enough.
std::optional<double> findBestPosition(const model::ShedConfig& design, std::string_view wall,
                                       double widthIn, std::optional<bool> gable = std::nullopt,
                                       std::optional<Band> band = std::nullopt);

// The position to store for a requested `x_center_pct`: clamped 8 in clear of the wall ends,
// or nothing when the span, widened by 8 in each side, meets another opening of its group.
std::optional<double> validatePosition(const model::ShedConfig& design, OpeningKind kind, int index,
                                       std::string_view wall, double pct);

struct OpeningLimits {
  double posMinPct = 0, posMaxPct = 0;
  double minWidthIn = 0, maxWidthIn = 0;
  double minHeightIn = 0, maxHeightIn = 0;
  // Gable openings only: the allowed bottom edge, inches above the floor.
  std::optional<double> sillMinIn, sillMaxIn;
};

// The ranges the panel offers for an existing opening; nothing when the entry is missing.
std::optional<OpeningLimits> getOpeningLimits(const model::ShedConfig& design, OpeningKind kind,
                                              int index, std::string_view wall);

// The roof over an opening is measured from the framing's levels, whose differences carry
// rounding noise far below a thousandth of an inch: the rules count whole inches of it with
// this much slack, so an exact fit stays one.
inline constexpr double kRoofNoiseIn = 1e-6;
inline double wholeInchesOf(double inches) {
  return std::floor(inches + kRoofNoiseIn);
}

// Feet of gable roof line above the top of the wall over an opening `widthIn` wide centred at
// `pct` of WIDTH: the lower of the two heights at its edges. The line is the roof's outline
// over the gable ends as the engine frames it, a gambrel's broken rake included.
double gableHeightAt(const model::ShedConfig& design, double pct, double widthIn);

}  // namespace tindrel::selection
