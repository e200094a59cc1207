// Compile-time checks of the catalogue's shape. Lumber pricing picks the first sold length at
// least as long as the average piece, which is only right while stock lengths ascend.
#include "materials/price_catalog.h"

namespace tindrel::materials {

namespace {

constexpr bool stockAscendsWithAPrice(const BoardEntry& board) {
  bool anySold = false;
  for (std::size_t i = 0; i < board.stock.size(); ++i) {
    if (i > 0 && !(board.stock[i - 1].feet < board.stock[i].feet)) return false;
    const auto& price = board.stock[i].price;
    if (price && *price <= 0) return false;
    anySold = anySold || price.has_value();
  }
  return anySold;
}

template <std::size_t N>
constexpr bool everyBoardWellFormed(const std::array<BoardEntry, N>& boards) {
  for (const BoardEntry& b : boards) {
    if (!stockAscendsWithAPrice(b)) return false;
  }
  return true;
}

static_assert(everyBoardWellFormed(PRICE_CATALOG.lumber));
static_assert(everyBoardWellFormed(PRICE_CATALOG.trim));

}  // namespace

}  // namespace tindrel::materials
