#pragma once
// Cutting-stock optimisation: which boards to buy and how to cut the pieces out of them for the
// least money (or, with one stock length, the fewest boards), with a lower bound that shows how
// good the plan is, and a budget on the work so that no list can run away.
//
// A board of length S holds pieces l1 … ln when l1 + … + ln + kerf × (n − 1) ≤ S: every cut but
// the last one between two pieces eats a kerf, and the cut that frees the last piece eats it
// from the offcut (or from nothing, when the pieces fill the board exactly). Adding a kerf to
// every piece and to the board turns this into plain bin packing: (l1 + k) + … + (ln + k) ≤ S + k.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "materials/cut_length.h"

namespace tindrel::materials {

// Work is counted in steps of the planner's inner loops, never timed, so a plan is the same on
// every machine. A step is one to two nanoseconds here: the default budget keeps one plan
// within about a second and a half.
inline constexpr std::uint64_t kDefaultPlanWork = 1'000'000'000;
// Lists with more pieces (identical ones counted) than this skip the search and are planned by
// best fit decreasing (and, when they have few distinct lengths, the rounded relaxation),
// whose gap to the bound the plan states.
inline constexpr std::size_t kMaxSearchedPieces = 5'000;

struct CutBudget {
  std::size_t maxPieces = kMaxSearchedPieces;
  std::uint64_t maxWork = kDefaultPlanWork;
};

// A length the yard sells, and its price per board.
struct CutStock {
  CutLength length;
  double price;
};

struct CutRequest {
  std::vector<CutLength> pieces{};       // lengths of 0 or less are left out
  std::vector<CutStock> stock{};         // any order; lengths to buy
  std::vector<CutLength> shopOffcuts{};  // boards already in the shop: free, used first
  CutLength kerf = 0;
  CutBudget budget{};
};

struct CutBoard {
  bool fromShop = false;
  std::size_t source = 0;         // index into the stock, or into the shop offcuts
  std::vector<CutLength> pieces;  // longest first, in the order they are marked out
  CutLength offcut = 0;           // what is left after the last cut
};

struct CutPlan {
  // Shop offcuts first, then bought boards: longest stock first, fullest first within a length.
  std::vector<CutBoard> boards;
  std::vector<CutLength> unplaced;  // pieces longer than every board, longest first
  double cost = 0;                  // of the boards bought
  double lowerBound = 0;            // no plan for the pieces left after the shop costs less
  long long boardsBought = 0;
  long long lowerBoundBoards = 0;  // no plan buys fewer boards
  bool budgetReached = false;      // the search stopped at its work budget: the best plan found
  bool fastMethod = false;         // more pieces than the budget searches: the fast method
  std::uint64_t work = 0;          // steps spent
};

CutPlan planCutList(const CutRequest& request);

// The same problem in inches, for the takeoff's lumber sizes.
struct StockOption {
  double length;  // inches
  double price;   // per board
};

struct BoardCut {
  std::size_t stock;           // index into the stock options
  std::vector<double> pieces;  // inches, longest first, in the order they are marked out
  double offcut;               // what is left after the last cut, inches
};

struct CuttingPlan {
  std::vector<BoardCut> boards;  // longest stock first, fullest first within a stock length
  double cost = 0;
  double lowerBound = 0;  // no plan for these pieces costs less
  bool budgetReached = false;
  bool fastMethod = false;
  std::uint64_t work = 0;
};

// The length a board needs for these pieces and their cuts.
double usedLength(std::span<const double> pieces, double kerf);

// The cheapest option at least `used` long, or none (the stock count) when nothing is.
std::size_t cheapestStockFor(double used, std::span<const StockOption> stock);

// Every piece must fit some stock option; pieces of length 0 or less are left out.
// Deterministic.
CuttingPlan planCuts(std::span<const double> pieces, std::span<const StockOption> stock,
                     double kerf, const CutBudget& budget = {});

}  // namespace tindrel::materials
