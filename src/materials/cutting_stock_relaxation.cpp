// The cutting-stock relaxation by column generation: a small revised simplex over cutting
// patterns, priced by a knapsack over the pieces' lengths.
//
// The knapsack works on a grid of 1/8 in, with piece widths rounded down and board lengths
// rounded down to the grid: every real pattern stays a pattern on the grid, so the relaxation
// (and the bound it gives) can only come out lower than the exact one, never higher.
#include <algorithm>
#include <cmath>
#include <limits>

#include "materials/cutting_stock.h"

namespace tindrel::materials {

namespace {

constexpr double kGridPerInch = 8;
constexpr double kSameLength = 1e-6;  // inches
constexpr double kZero = 1e-9;
// Column generation stops once the relaxation's value is this close to its proven bound: the
// last iterations of a long tail would change neither the bound nor the plan noticeably.
constexpr double kCloseEnough = 1e-3;

int gridUnits(double inches) {
  return static_cast<int>(std::floor(inches * kGridPerInch + kZero));
}

// An unbounded knapsack over every capacity up to the longest board, so one pass prices a
// pattern for every stock length.
class PatternPricer {
 public:
  PatternPricer(std::vector<int> weights, int maxCapacity)
      : weights_(std::move(weights)),
        best_(static_cast<std::size_t>(maxCapacity) + 1),
        choice_(best_.size()) {}

  // Item by item over all capacities: the loops run straight, which keeps them fast.
  void price(const std::vector<double>& values) {
    std::fill(best_.begin(), best_.end(), 0.0);
    std::fill(choice_.begin(), choice_.end(), -1);
    for (std::size_t i = 0; i < weights_.size(); ++i) {
      if (values[i] <= 0) continue;
      const auto w = static_cast<std::size_t>(weights_[i]);
      for (std::size_t c = w; c < best_.size(); ++c) {
        const double v = best_[c - w] + values[i];
        if (v > best_[c] + 1e-12) best_[c] = v, choice_[c] = static_cast<int>(i);
      }
    }
  }

  double bestValue(int capacity) const { return best_[static_cast<std::size_t>(capacity)]; }

  std::vector<int> pattern(int capacity) const {
    std::vector<int> counts(weights_.size(), 0);
    auto c = static_cast<std::size_t>(capacity);
    while (c > 0 && choice_[c] >= 0) {
      const auto chosen = static_cast<std::size_t>(choice_[c]);
      ++counts[chosen];
      c -= static_cast<std::size_t>(weights_[chosen]);
    }
    return counts;
  }

 private:
  std::vector<int> weights_;
  std::vector<double> best_;
  std::vector<int> choice_;
};

// A basis column: a pattern on a stock option, or the surplus of one length's demand.
struct Column {
  bool surplus = false;
  std::size_t stock = 0;
  std::vector<int> counts;
  std::size_t row = 0;  // the surplus's length
  double cost = 0;
};

void groupLengths(std::span<const double> pieces, Relaxation& out) {
  std::vector<double> sorted(pieces.begin(), pieces.end());
  std::sort(sorted.begin(), sorted.end(), std::greater<>());
  for (const double l : sorted) {
    if (!out.lengths.empty() && out.lengths.back() - l < kSameLength) {
      ++out.demand.back();
    } else {
      out.lengths.push_back(l);
      out.demand.push_back(1);
    }
  }
}

}  // namespace

Relaxation solveRelaxation(std::span<const double> pieces, std::span<const StockOption> stock,
                           double kerf) {
  Relaxation out;
  std::vector<double> usable;
  double longest = 0;
  for (const StockOption& s : stock) longest = std::max(longest, s.length);
  for (const double l : pieces) {
    if (l > 0 && l <= longest + kSameLength) usable.push_back(l);
  }
  groupLengths(usable, out);
  const std::size_t m = out.lengths.size();
  if (m == 0 || stock.empty()) return out;

  std::vector<int> weights(m);
  for (std::size_t i = 0; i < m; ++i) weights[i] = std::max(1, gridUnits(out.lengths[i] + kerf));
  std::vector<int> capacity(stock.size());
  int maxCapacity = 0;
  for (std::size_t j = 0; j < stock.size(); ++j) {
    capacity[j] = gridUnits(stock[j].length + kerf);
    maxCapacity = std::max(maxCapacity, capacity[j]);
  }

  // Start from one single-length pattern per length on its cheapest board per piece.
  std::vector<Column> basis(m);
  std::vector<std::vector<double>> inverse(m, std::vector<double>(m, 0.0));
  std::vector<double> amount(m);
  for (std::size_t i = 0; i < m; ++i) {
    double bestPerPiece = std::numeric_limits<double>::infinity();
    for (std::size_t j = 0; j < stock.size(); ++j) {
      const int fit = capacity[j] / weights[i];
      if (fit < 1) continue;
      const double perPiece = stock[j].price / fit;
      if (perPiece < bestPerPiece) {
        bestPerPiece = perPiece;
        basis[i] = {false, j, std::vector<int>(m, 0), 0, stock[j].price};
        basis[i].counts[i] = fit;
      }
    }
    const double fit = basis[i].counts[i];
    inverse[i][i] = 1.0 / fit;
    amount[i] = out.demand[i] / fit;
  }

  PatternPricer pricer(weights, maxCapacity);
  std::vector<double> duals(m), positive(m), entering(m), direction(m);
  const int maxIterations = 20 * static_cast<int>(m) + 100;
  for (int iteration = 0; iteration < maxIterations; ++iteration) {
    for (std::size_t k = 0; k < m; ++k) {
      double y = 0;
      for (std::size_t r = 0; r < m; ++r) y += basis[r].cost * inverse[r][k];
      duals[k] = y;
      positive[k] = std::max(0.0, y);
    }
    pricer.price(positive);

    // Any non-negative duals, scaled so that no pattern is worth more than its board, give a
    // valid bound; keep the best seen, whether or not the simplex runs to the end.
    double worth = 0, covered = 0;
    std::size_t bestStock = 0;
    double bestReduced = 0;
    for (std::size_t j = 0; j < stock.size(); ++j) {
      const double value = pricer.bestValue(capacity[j]);
      worth = std::max(worth, value / stock[j].price);
      const double reduced = stock[j].price - value;
      if (reduced < bestReduced) bestReduced = reduced, bestStock = j;
    }
    for (std::size_t k = 0; k < m; ++k) covered += positive[k] * out.demand[k];
    if (worth > 0) out.lowerBound = std::max(out.lowerBound, covered / worth);
    double value = 0;
    for (std::size_t r = 0; r < m; ++r) value += basis[r].cost * amount[r];
    if (value - out.lowerBound <= kCloseEnough * value) break;

    Column column;
    const auto mostNegative = std::min_element(duals.begin(), duals.end());
    if (*mostNegative < -kZero) {
      column.surplus = true;
      column.row = static_cast<std::size_t>(mostNegative - duals.begin());
      std::fill(entering.begin(), entering.end(), 0.0);
      entering[column.row] = -1;
    } else if (bestReduced < -kZero * stock[bestStock].price - 1e-12) {
      column.stock = bestStock;
      column.counts = pricer.pattern(capacity[bestStock]);
      column.cost = stock[bestStock].price;
      for (std::size_t k = 0; k < m; ++k) entering[k] = column.counts[k];
    } else {
      break;  // no column improves: the relaxation is solved
    }

    for (std::size_t r = 0; r < m; ++r) {
      double u = 0;
      for (std::size_t k = 0; k < m; ++k) u += inverse[r][k] * entering[k];
      direction[r] = u;
    }
    std::size_t leaving = m;
    double ratio = std::numeric_limits<double>::infinity();
    for (std::size_t r = 0; r < m; ++r) {
      if (direction[r] <= 1e-12) continue;
      const double t = amount[r] / direction[r];
      if (t < ratio - 1e-12 ||
          (t < ratio + 1e-12 && leaving < m && direction[r] > direction[leaving])) {
        ratio = t, leaving = r;
      }
    }
    if (leaving == m) break;  // cannot happen with positive prices; stop rather than loop

    const double pivot = direction[leaving];
    for (double& v : inverse[leaving]) v /= pivot;
    for (std::size_t r = 0; r < m; ++r) {
      if (r == leaving || direction[r] == 0) continue;
      const double f = direction[r];
      for (std::size_t k = 0; k < m; ++k) inverse[r][k] -= f * inverse[leaving][k];
      amount[r] = std::max(0.0, amount[r] - ratio * f);
    }
    amount[leaving] = ratio;
    basis[leaving] = std::move(column);
  }

  for (std::size_t r = 0; r < m; ++r) {
    if (basis[r].surplus || amount[r] <= kZero) continue;
    out.patterns.push_back({basis[r].stock, basis[r].counts, amount[r]});
  }
  return out;
}

}  // namespace tindrel::materials
