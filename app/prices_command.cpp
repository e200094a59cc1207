#include <ostream>

#include "commands.h"
#include "exit_status.h"
#include "materials/price_list_csv.h"

namespace tindrel::app {

int runPricesCommand(const materials::PriceList& prices, std::ostream& out) {
  out << materials::writePriceList(prices);
  return kExitOk;
}

}  // namespace tindrel::app
