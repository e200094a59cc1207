// The cutting plan: start from the best of several packings (the rounded relaxation, and
// best-fit decreasing with each stock length as the board to open), then improve it by moving
// and swapping single pieces and by repacking pairs of boards, buying every board at the
// cheapest stock length that still holds its pieces.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <unordered_set>

#include "materials/cutting_stock.h"

namespace tindrel::materials {

namespace {

constexpr double kFit = 1e-6;                // inches of slack when checking that pieces fit
constexpr double kGain = 1e-9;               // the least saving a change must make
constexpr int kMaxRounds = 12;               // improvement rounds; each one must have saved money
constexpr std::size_t kMaxRepackPieces = 8;  // pieces of two boards pooled and repacked
// Up to this many pieces are grouped onto boards by trying every grouping (3^n steps).
constexpr std::size_t kMaxExactPieces = 7;
constexpr std::size_t kMaxExactPlanPieces = 10;  // a whole plan this small is solved exactly

constexpr double kNoPrice = std::numeric_limits<double>::infinity();

struct Board {
  std::vector<double> pieces;
  double sum = 0;
  double cost = 0;
};

class Planner {
 public:
  Planner(std::span<const StockOption> stock, double kerf) : stock_(stock), kerf_(kerf) {
    for (const StockOption& s : stock) longest_ = std::max(longest_, s.length);
  }

  double used(double sum, std::size_t count) const {
    return count == 0 ? 0 : sum + kerf_ * static_cast<double>(count - 1);
  }

  // What a board holding `count` pieces of total length `sum` costs; nothing when empty.
  double costOf(double sum, std::size_t count) const {
    if (count == 0) return 0;
    const std::size_t j = cheapestStockFor(used(sum, count), stock_);
    return j < stock_.size() ? stock_[j].price : kNoPrice;
  }

  void reprice(Board& b) const { b.cost = costOf(b.sum, b.pieces.size()); }

  static double total(const std::vector<Board>& boards) {
    double cost = 0;
    for (const Board& b : boards) cost += b.cost;
    return cost;
  }

  // Best-fit decreasing: each piece goes to the open board it leaves the least room in; a new
  // board is opened `openLength` long, or the longest stock for a piece longer than that.
  std::vector<Board> packDecreasing(const std::vector<double>& sortedDesc,
                                    double openLength) const {
    std::vector<Board> boards;
    std::vector<double> capacity;
    for (const double p : sortedDesc) {
      std::size_t best = boards.size();
      double bestRoom = kNoPrice;
      for (std::size_t b = 0; b < boards.size(); ++b) {
        const double room = capacity[b] - used(boards[b].sum + p, boards[b].pieces.size() + 1);
        if (room >= -kFit && room < bestRoom) bestRoom = room, best = b;
      }
      if (best == boards.size()) {
        boards.emplace_back();
        capacity.push_back(p <= openLength + kFit ? openLength : longest_);
      }
      boards[best].pieces.push_back(p);
      boards[best].sum += p;
    }
    for (Board& b : boards) reprice(b);
    return boards;
  }

  std::vector<Board> packCheapest(const std::vector<double>& sortedDesc) const {
    std::vector<Board> best;
    double bestCost = kNoPrice;
    for (const StockOption& s : stock_) {
      std::vector<Board> boards = packDecreasing(sortedDesc, s.length);
      const double cost = total(boards);
      if (cost < bestCost) bestCost = cost, best = std::move(boards);
    }
    return best;
  }

  // The cheapest grouping of a few pieces onto boards, over every subset of them.
  std::vector<Board> packExactly(const std::vector<double>& pieces) const {
    const std::size_t n = pieces.size();
    const std::size_t all = (std::size_t{1} << n) - 1;
    std::vector<double> single(all + 1), best(all + 1, kNoPrice);
    std::vector<std::size_t> firstBoard(all + 1, 0);
    for (std::size_t mask = 1; mask <= all; ++mask) {
      double sum = 0;
      std::size_t count = 0;
      for (std::size_t i = 0; i < n; ++i) {
        if (mask >> i & 1) sum += pieces[i], ++count;
      }
      single[mask] = costOf(sum, count);
    }
    best[0] = 0;
    for (std::size_t mask = 1; mask <= all; ++mask) {
      // The board holding the lowest piece of the set, with any of the others.
      const std::size_t low = mask & (~mask + 1);
      const std::size_t rest = mask ^ low;
      for (std::size_t sub = rest;; sub = (sub - 1) & rest) {
        const std::size_t board = sub | low;
        const double cost = single[board] + best[mask ^ board];
        if (cost < best[mask]) best[mask] = cost, firstBoard[mask] = board;
        if (sub == 0) break;
      }
    }
    std::vector<Board> boards;
    for (std::size_t mask = all; mask != 0; mask ^= firstBoard[mask]) {
      Board b;
      for (std::size_t i = 0; i < n; ++i) {
        if (firstBoard[mask] >> i & 1) b.pieces.push_back(pieces[i]), b.sum += pieces[i];
      }
      reprice(b);
      boards.push_back(std::move(b));
    }
    return boards;
  }

  // Boards cut to the relaxation's patterns, as many whole boards of each as it buys, and the
  // pieces left over packed the cheapest way.
  std::vector<Board> packRounded(const Relaxation& relaxation) const {
    std::vector<int> left = relaxation.demand;
    std::vector<Board> boards;
    for (const RelaxedPattern& pattern : relaxation.patterns) {
      const auto copies = static_cast<int>(std::floor(pattern.amount + kGain));
      for (int copy = 0; copy < copies; ++copy) {
        Board b;
        for (std::size_t i = 0; i < pattern.counts.size(); ++i) {
          for (int n = 0; n < pattern.counts[i] && left[i] > 0; ++n, --left[i]) {
            b.pieces.push_back(relaxation.lengths[i]);
            b.sum += relaxation.lengths[i];
          }
        }
        // The relaxation's grid may admit a pattern a hair too long: give pieces back.
        while (!b.pieces.empty() &&
               used(b.sum, b.pieces.size()) > stock_[pattern.stock].length + kFit) {
          const double p = b.pieces.back();
          b.pieces.pop_back();
          b.sum -= p;
          const auto i = static_cast<std::size_t>(
              std::find(relaxation.lengths.begin(), relaxation.lengths.end(), p) -
              relaxation.lengths.begin());
          ++left[i];
        }
        if (b.pieces.empty()) continue;
        reprice(b);
        boards.push_back(std::move(b));
      }
    }
    std::vector<double> rest;
    for (std::size_t i = 0; i < left.size(); ++i) {
      rest.insert(rest.end(), static_cast<std::size_t>(std::max(0, left[i])),
                  relaxation.lengths[i]);
    }
    for (Board& b : packCheapest(rest)) boards.push_back(std::move(b));
    return boards;
  }

  void improve(std::vector<Board>& boards) const {
    std::unordered_set<std::uint64_t> fruitless;
    for (int round = 0; round < kMaxRounds; ++round) {
      bool saved = movePieces(boards);
      saved = swapPieces(boards) || saved;
      saved = repackPairs(boards, fruitless) || saved;
      std::erase_if(boards, [](const Board& b) { return b.pieces.empty(); });
      if (!saved) break;
    }
  }

 private:
  bool movePieces(std::vector<Board>& boards) const {
    bool saved = false;
    for (Board& from : boards) {
      for (std::size_t i = 0; i < from.pieces.size();) {
        const double p = from.pieces[i];
        const double fromAfter = costOf(from.sum - p, from.pieces.size() - 1);
        bool moved = false;
        for (Board& to : boards) {
          if (&to == &from || to.pieces.empty()) continue;
          const double toAfter = costOf(to.sum + p, to.pieces.size() + 1);
          if (fromAfter + toAfter < from.cost + to.cost - kGain) {
            from.pieces.erase(from.pieces.begin() + static_cast<std::ptrdiff_t>(i));
            from.sum -= p;
            from.cost = fromAfter;
            to.pieces.push_back(p);
            to.sum += p;
            to.cost = toAfter;
            moved = saved = true;
            break;
          }
        }
        if (!moved) ++i;
      }
    }
    return saved;
  }

  bool swapPieces(std::vector<Board>& boards) const {
    bool saved = false;
    for (std::size_t a = 0; a < boards.size(); ++a) {
      for (std::size_t b = a + 1; b < boards.size(); ++b) {
        Board& x = boards[a];
        Board& y = boards[b];
        for (std::size_t i = 0; i < x.pieces.size(); ++i) {
          for (std::size_t k = 0; k < y.pieces.size(); ++k) {
            const double p = x.pieces[i], q = y.pieces[k];
            if (std::abs(p - q) < kFit) continue;
            const double xAfter = costOf(x.sum - p + q, x.pieces.size());
            const double yAfter = costOf(y.sum - q + p, y.pieces.size());
            if (xAfter + yAfter < x.cost + y.cost - kGain) {
              std::swap(x.pieces[i], y.pieces[k]);
              x.sum += q - p, y.sum += p - q;
              x.cost = xAfter, y.cost = yAfter;
              saved = true;
            }
          }
        }
      }
    }
    return saved;
  }

  // What a board holds, as a number: boards holding the same pieces repack the same way.
  static std::uint64_t contentKey(const Board& b) {
    std::vector<double> sorted = b.pieces;
    std::sort(sorted.begin(), sorted.end());
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (const double p : sorted) {
      h ^= static_cast<std::uint64_t>(std::llround(p * 1e6));
      h *= 1099511628211ull;
    }
    return h;
  }

  static std::uint64_t pairKey(std::uint64_t a, std::uint64_t b) {
    if (a > b) std::swap(a, b);
    return a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull + (a << 6) + (a >> 2));
  }

  // Pools the pieces of one board, or of two, and packs them afresh when that is cheaper.
  // Poolings that saved nothing are remembered in `fruitless` and not tried again.
  bool repackPairs(std::vector<Board>& boards, std::unordered_set<std::uint64_t>& fruitless) const {
    bool saved = false;
    std::vector<Board> added;
    std::vector<std::uint64_t> keys(boards.size());
    for (std::size_t i = 0; i < boards.size(); ++i) keys[i] = contentKey(boards[i]);
    const auto tryRepack = [&](std::size_t a, std::size_t b) {
      Board& x = boards[a];
      Board* y = b < boards.size() ? &boards[b] : nullptr;
      const std::size_t pieces = x.pieces.size() + (y ? y->pieces.size() : 0);
      if (pieces > kMaxRepackPieces || pieces < 2) return;
      const std::uint64_t key = pairKey(keys[a], y ? keys[b] : 0);
      if (fruitless.contains(key)) return;
      std::vector<double> pool = x.pieces;
      if (y) pool.insert(pool.end(), y->pieces.begin(), y->pieces.end());
      std::sort(pool.begin(), pool.end(), std::greater<>());
      std::vector<Board> repacked =
          pool.size() <= kMaxExactPieces ? packExactly(pool) : packCheapest(pool);
      const double before = x.cost + (y ? y->cost : 0);
      if (total(repacked) >= before - kGain) {
        fruitless.insert(key);
        return;
      }
      x = std::move(repacked[0]);
      keys[a] = contentKey(x);
      if (y) {
        *y = repacked.size() > 1 ? std::move(repacked[1]) : Board{};
        keys[b] = contentKey(*y);
      }
      for (std::size_t r = y ? 2 : 1; r < repacked.size(); ++r) added.push_back(repacked[r]);
      saved = true;
    };
    for (std::size_t a = 0; a < boards.size(); ++a) {
      if (boards[a].pieces.empty()) continue;
      tryRepack(a, boards.size());
      for (std::size_t b = a + 1; b < boards.size(); ++b) {
        if (!boards[a].pieces.empty() && !boards[b].pieces.empty()) tryRepack(a, b);
      }
    }
    for (Board& b : added) boards.push_back(std::move(b));
    return saved;
  }

  std::span<const StockOption> stock_;
  double kerf_;
  double longest_ = 0;
};

}  // namespace

double usedLength(std::span<const double> pieces, double kerf) {
  double sum = 0;
  for (const double p : pieces) sum += p;
  return pieces.empty() ? 0 : sum + kerf * static_cast<double>(pieces.size() - 1);
}

std::size_t cheapestStockFor(double used, std::span<const StockOption> stock) {
  std::size_t best = stock.size();
  for (std::size_t j = 0; j < stock.size(); ++j) {
    if (stock[j].length + kFit < used) continue;
    if (best == stock.size() || stock[j].price < stock[best].price) best = j;
  }
  return best;
}

CuttingPlan planCuts(std::span<const double> pieces, std::span<const StockOption> stock,
                     double kerf) {
  CuttingPlan plan;
  const Relaxation relaxation = solveRelaxation(pieces, stock, kerf);
  plan.lowerBound = relaxation.lowerBound;
  if (relaxation.lengths.empty()) return plan;

  std::vector<double> sorted;
  for (std::size_t i = 0; i < relaxation.lengths.size(); ++i) {
    sorted.insert(sorted.end(), static_cast<std::size_t>(relaxation.demand[i]),
                  relaxation.lengths[i]);
  }
  const Planner planner(stock, kerf);
  std::vector<Board> best;
  if (sorted.size() <= kMaxExactPlanPieces) {
    best = planner.packExactly(sorted);
  } else {
    best = planner.packRounded(relaxation);
    planner.improve(best);
    std::vector<Board> greedy = planner.packCheapest(sorted);
    planner.improve(greedy);
    if (Planner::total(greedy) < Planner::total(best) - kGain) best = std::move(greedy);
  }

  for (Board& b : best) {
    std::sort(b.pieces.begin(), b.pieces.end(), std::greater<>());
    const double used = planner.used(b.sum, b.pieces.size());
    const std::size_t j = cheapestStockFor(used, stock);
    const double offcut = std::max(0.0, stock[j].length - used - kerf);
    plan.boards.push_back({j, std::move(b.pieces), offcut});
    plan.cost += stock[j].price;
  }
  std::stable_sort(plan.boards.begin(), plan.boards.end(),
                   [&](const BoardCut& a, const BoardCut& b) {
                     if (stock[a.stock].length != stock[b.stock].length) {
                       return stock[a.stock].length > stock[b.stock].length;
                     }
                     return a.offcut < b.offcut;
                   });
  return plan;
}

}  // namespace tindrel::materials
