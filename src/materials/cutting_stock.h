#pragma once
// Cutting-stock optimisation for one lumber size: which stock boards to buy and how to cut the
// pieces out of them for the least money, with a lower bound that shows how good the plan is.
//
// All lengths are inches. A board of length S holds pieces l1 … ln when
// l1 + … + ln + kerf × (n − 1) ≤ S: every cut but the last one between two pieces eats a kerf,
// and the cut that frees the last piece eats it from the offcut (or from nothing, when the
// pieces fill the board exactly).
#include <cstddef>
#include <span>
#include <vector>

namespace tindrel::materials {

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
};

// The length a board needs for these pieces and their cuts.
double usedLength(std::span<const double> pieces, double kerf);

// The cheapest option at least `used` long, or none (the stock count) when nothing is.
std::size_t cheapestStockFor(double used, std::span<const StockOption> stock);

// The linear relaxation of the cutting-stock problem, solved by column generation: boards may
// be bought in fractions. Its cost is a lower bound on every plan; its patterns guide one.
struct RelaxedPattern {
  std::size_t stock;
  std::vector<int> counts;  // per distinct length
  double amount;            // boards of this pattern, fractional
};

struct Relaxation {
  std::vector<double> lengths;  // the distinct piece lengths, longest first
  std::vector<int> demand;      // pieces of each length
  std::vector<RelaxedPattern> patterns;
  double lowerBound = 0;
};

// Every piece must fit some stock option.
Relaxation solveRelaxation(std::span<const double> pieces, std::span<const StockOption> stock,
                           double kerf);

// A near-cheapest plan: the rounded relaxation and first-fit-decreasing packings, improved by
// moving, swapping and repacking pieces between boards. Every piece must fit some option;
// pieces of length 0 or less are left out. Deterministic.
CuttingPlan planCuts(std::span<const double> pieces, std::span<const StockOption> stock,
                     double kerf);

}  // namespace tindrel::materials
