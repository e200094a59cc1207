#pragma once
// The price list a command uses: the built-in one, or the built-in one with the prices of a
// file given with --prices over it.
#include <optional>
#include <string>

#include "materials/price_list.h"

namespace tindrel::app {

struct PricesRead {
  std::optional<materials::PriceList> list;
  std::string error;  // "PATH: line 4, column 9: …"
};

// The built-in list when `path` is empty.
PricesRead loadPrices(const std::optional<std::string>& path);

}  // namespace tindrel::app
