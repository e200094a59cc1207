#include "materials/materials_estimate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "materials/estimate_input.h"
#include "materials/price_catalog.h"
#include "model/number_format.h"

namespace tindrel::materials {

namespace {

// The catalogue entries the rules below price from. These run only while compiling, so a name
// missing from the catalogue stops the build instead of reaching a user. They match names
// rather than test a found pointer for null: GCC cannot compare a catalogue entry's address
// with null at compile time once the undefined-behaviour sanitizer instruments it.
template <typename Entry, std::size_t N>
consteval const Entry& catalogued(const std::array<Entry, N>& entries, std::string_view wanted) {
  for (const Entry& entry : entries) {
    if constexpr (requires { entry.name; }) {
      if (entry.name == wanted) return entry;
    } else {
      if (entry.size == wanted) return entry;  // boards go by their nominal size
    }
  }
  throw "not in PRICE_CATALOG";
}

consteval double soldAt(const BoardEntry& board, double feet) {
  const auto price = boardPrice(board, feet);
  if (!price) throw "length not sold";
  return *price;
}

constexpr const SheetEntry& kOsb = catalogued(PRICE_CATALOG.sheets, "OSB 7/16 4x8");
constexpr const SheetEntry& kPlywood = catalogued(PRICE_CATALOG.sheets, "plywood 3/4 4x8");
constexpr const SheetEntry& kT111 = catalogued(PRICE_CATALOG.sheets, "T1-11 4x8");
constexpr const RoofingEntry& kShingles = catalogued(PRICE_CATALOG.roofing, "shingles (bundle)");
constexpr const RoofingEntry& kDripEdge = catalogued(PRICE_CATALOG.roofing, "drip edge 10ft");
constexpr const RoofingEntry& kFelt = catalogued(PRICE_CATALOG.roofing, "felt underlayment");
constexpr const BoardEntry& k1x4 = catalogued(PRICE_CATALOG.trim, "1x4");
constexpr const BoardEntry& k1x6 = catalogued(PRICE_CATALOG.trim, "1x6");
constexpr const BoardEntry& k1x8 = catalogued(PRICE_CATALOG.trim, "1x8");
constexpr const HardwareEntry& kJoistHanger = catalogued(PRICE_CATALOG.hardware, "joist hangers");
constexpr const HardwareEntry& kHurricaneTie = catalogued(PRICE_CATALOG.hardware, "hurricane ties");
constexpr const HardwareEntry& kNails = catalogued(PRICE_CATALOG.hardware, "16d nails (5lb)");
constexpr const HardwareEntry& kScrews = catalogued(PRICE_CATALOG.hardware, "3\" screws (5lb)");

constexpr double k1x4At8 = soldAt(k1x4, 8);
constexpr double k1x6At16 = soldAt(k1x6, 16);
constexpr double k1x8At16 = soldAt(k1x8, 16);

constexpr double kCornerBoardLengths[] = {8, 10, 12, 16};
constexpr long long kCornerBoards = 8;
// Every corner-board length must be a sold 1x4 length.
static_assert([]() consteval {
  for (const double length : kCornerBoardLengths) soldAt(k1x4, length);
  return true;
}());
// Hangers and ties follow the depth at 16-inch centres, whatever the stud and rafter spacing.
constexpr double kHangerSpacing = 16.0 / 12;
constexpr long long kNailBoxes = 3;
constexpr long long kScrewBoxes = 2;

// The record's bounds keep real counts far below this; the cap only keeps the conversion from
// double defined whatever the arithmetic produces.
constexpr double kMaxCount = 1e15;

// ceil, for a quantity: never negative, and 0 for a measure that is not a number.
long long wholeCount(double quantity) {
  if (!(quantity > 0)) return 0;
  return static_cast<long long>(std::ceil(std::min(quantity, kMaxCount)));
}

void addToLine(LineMap<MaterialLine>& group, std::string_view name, long long count,
               double unitCost) {
  MaterialLine& line = group.lineFor(name);
  line.count += count;
  line.cost += static_cast<double>(count) * unitCost;
  line.unitCost = unitCost;
}

struct Measures {
  double wallArea;   // gross: openings and gables are not deducted
  double slope;      // one slope, eave to ridge over half the width
  double roofArea;   // both slopes; the eave overhang is not included
  double eaveEdges;  // E
  double rakeEdges;  // K
};

Measures measure(const EstimateInput& in) {
  const double W = in.width, D = in.depth, H = in.wallHeight, P = in.roofPitch;
  const double Rk = in.overhangRake;
  Measures m{};
  m.wallArea = 2 * (W + D) * H;
  // Always two slopes over half the width, whatever the roof type and ridge position.
  const double halfWidth = W / 2, rise = P / 12 * halfWidth;
  m.slope = std::sqrt(halfWidth * halfWidth + rise * rise);
  m.roofArea = 2 * m.slope * (D + 2 * Rk);
  m.eaveEdges = 2 * (D + 2 * Rk);
  m.rakeEdges = 4 * m.slope;
  return m;
}

void tallyLumber(const std::vector<engine::MemberEntry>& members, LineMap<LumberLine>& lumber) {
  for (const engine::MemberEntry& member : members) {
    if (member.size.empty()) continue;
    const long long count = member.count >= 1 ? member.count : 1;
    const double length = std::isfinite(member.length) ? member.length : 0;
    LumberLine& line = lumber.lineFor(member.size);
    line.count += count;
    line.totalLength += length * static_cast<double>(count);
  }
}

void addSheets(const EstimateInput& in, const Measures& m, LineMap<MaterialLine>& sheets) {
  if (!in.sidingIsT111) {
    // T1-11 is its own sheathing; any other siding goes over OSB.
    addToLine(sheets, "Wall sheathing (OSB 7/16)", wholeCount(m.wallArea / kOsb.area), kOsb.price);
  }
  addToLine(sheets, "Roof sheathing (OSB 7/16)", wholeCount(m.roofArea / kOsb.area), kOsb.price);
  addToLine(sheets, "Subfloor (3/4 plywood)", wholeCount(in.width * in.depth / kPlywood.area),
            kPlywood.price);
  // Every siding is priced as T1-11 sheets.
  addToLine(sheets, "Siding (" + in.sidingName + ")", wholeCount(m.wallArea / kT111.area),
            kT111.price);
}

void addRoofing(const Measures& m, LineMap<MaterialLine>& roofing) {
  const double edges = m.eaveEdges + m.rakeEdges;
  addToLine(roofing, "Shingles (bundles)", wholeCount(m.roofArea / kShingles.covers),
            kShingles.price);
  addToLine(roofing, "Drip edge (10ft)", wholeCount(edges / kDripEdge.covers), kDripEdge.price);
  addToLine(roofing, "Felt underlayment", wholeCount(m.roofArea / kFelt.covers), kFelt.price);
}

double cornerBoardLength(double wallHeight) {
  for (const double length : kCornerBoardLengths) {
    if (length >= wallHeight) return length;
  }
  return 16;
}

void addTrim(const EstimateInput& in, const Measures& m, LineMap<MaterialLine>& trim) {
  constexpr double kBoardFeet = 16;
  addToLine(trim, "Fascia 1x8x16", wholeCount((m.eaveEdges + m.rakeEdges) / kBoardFeet), k1x8At16);

  const double soffitArea = 2 * in.depth * in.overhangEave + 2 * in.width * in.overhangRake;
  // Each board covers its face width by its length.
  const long long soffitBoards = wholeCount(soffitArea / (k1x6.width / 12 * kBoardFeet));
  if (soffitBoards > 0) addToLine(trim, "Soffit 1x6x16", soffitBoards, k1x6At16);

  const double L = cornerBoardLength(in.wallHeight);
  addToLine(trim, "Corner boards 1x4x" + model::shortestDecimal(L), kCornerBoards,
            boardPrice(k1x4, L).value_or(0));
}

std::string windowName(const EstimateWindow& w) {
  return "Window " + model::shortestDecimal(w.width) + "x" + model::shortestDecimal(w.height) +
         "\" (flush mount)";
}

void addWindows(const std::vector<EstimateWindow>& windows, MaterialsEstimate& estimate) {
  if (windows.empty()) return;
  for (const EstimateWindow& w : windows) {
    addToLine(estimate.hardware, windowName(w), 1, PRICE_CATALOG.fixed.windowUnit);
  }
  // The first window's perimeter stands for every window.
  const EstimateWindow& first = windows.front();
  const double perimeter = 2 * (first.width + first.height) / 12;
  const double run = perimeter * static_cast<double>(windows.size());
  addToLine(estimate.trim, "Window trim 1x4x8", wholeCount(run / 8), k1x4At8);
}

void addDoor(const EstimateDoor& door, MaterialsEstimate& estimate) {
  const FixedPrices& fixed = PRICE_CATALOG.fixed;
  const long long leaves = door.isDouble ? 2 : 1;
  addToLine(estimate.hardware, "T-hinge set (3 per leaf)", leaves, fixed.tHingeSetPerLeaf);
  addToLine(estimate.hardware, "T-handle latch w/lock", 1, fixed.tHandleLatch);
  if (door.isDouble) addToLine(estimate.hardware, "Barrel bolts (pair)", 1, fixed.barrelBoltsPair);

  // Two jambs and the head.
  const double jambsAndHead = (2 * door.height + door.width) / 12;
  addToLine(estimate.trim, "Door trim 1x4x8", wholeCount(jambsAndHead / 8), k1x4At8);

  const double c = door.width / 12, l = door.height / 12;
  const double panelRun = door.isDouble ? static_cast<double>(leaves) * (2 * l + c + c)
                                        : static_cast<double>(leaves) * (2 * (c + l) + c);
  addToLine(estimate.trim, "Door panel trim 1x4x8", wholeCount(panelRun / 8), k1x4At8);
}

void addHardware(const EstimateInput& in, LineMap<MaterialLine>& hardware) {
  const long long hangers = wholeCount(in.depth / kHangerSpacing);
  addToLine(hardware, "Joist hangers", hangers, kJoistHanger.price);
  addToLine(hardware, "Hurricane ties", 2 * hangers, kHurricaneTie.price);
  addToLine(hardware, "16d nails (5lb box)", kNailBoxes, kNails.price);
  addToLine(hardware, "3\" screws (5lb box)", kScrewBoxes, kScrews.price);
}

double sumCosts(const LineMap<MaterialLine>& group) {
  double sum = 0;
  for (const auto& [name, line] : group) sum += line.cost;
  return sum;
}

// The cut list may spell a size with a doubled "2x2x" prefix; it prices as the plain "2x" size.
const BoardEntry* catalogueLumber(const std::string& size) {
  constexpr std::string_view kDoubled = "2x2x";
  if (size.starts_with(kDoubled)) return findLumber("2x" + size.substr(kDoubled.size()));
  return findLumber(size);
}

// The shortest sold length at least `averageLength`, else the longest sold length.
const StockLength* stockToPrice(const BoardEntry& board, double averageLength) {
  const StockLength* longest = nullptr;
  for (const StockLength& s : board.stock) {
    if (!s.price) continue;
    if (s.feet >= averageLength) return &s;
    longest = &s;
  }
  return longest;
}

void priceLumber(MaterialsEstimate& estimate) {
  estimate.lumber.updateEach([&estimate](const std::string& size, LumberLine& line) {
    const BoardEntry* board = catalogueLumber(size);
    if (board == nullptr) return;
    const double averageLength = line.totalLength / static_cast<double>(line.count);
    const StockLength* stock = stockToPrice(*board, averageLength);
    if (stock == nullptr) return;
    LumberPricing pricing;
    pricing.boardsNeeded = line.count;
    pricing.stdLength = stock->feet;
    pricing.unitCost = *stock->price;
    pricing.totalCost = static_cast<double>(line.count) * pricing.unitCost;
    estimate.totalCost += pricing.totalCost;
    line.pricing = pricing;
  });
}

}  // namespace

MaterialsEstimate calculateMaterials(const std::vector<engine::MemberEntry>& members,
                                     const model::ShedConfig& record) {
  const EstimateInput in = readEstimateInput(record);
  const Measures m = measure(in);
  MaterialsEstimate estimate;
  tallyLumber(members, estimate.lumber);
  addSheets(in, m, estimate.sheets);
  addRoofing(m, estimate.roofing);
  addTrim(in, m, estimate.trim);
  addWindows(in.windows, estimate);
  for (const EstimateDoor& door : in.doors) addDoor(door, estimate);
  addHardware(in, estimate.hardware);
  estimate.totalCost = sumCosts(estimate.sheets) + sumCosts(estimate.roofing) +
                       sumCosts(estimate.trim) + sumCosts(estimate.hardware);
  priceLumber(estimate);
  return estimate;
}

}  // namespace tindrel::materials
