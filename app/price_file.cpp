#include "price_file.h"

#include "materials/price_list_csv.h"
#include "text_file.h"

namespace tindrel::app {

PricesRead loadPrices(const std::optional<std::string>& path) {
  PricesRead result;
  if (!path) {
    result.list = materials::defaultPriceList();
    return result;
  }
  TextFileRead file = readTextFile(*path, materials::kMaxCsvBytes);
  if (!file.text) {
    result.error = std::move(file.error);
    return result;
  }
  materials::PriceListReading reading = materials::readPriceList(*file.text);
  if (reading.error) {
    result.error = *path + ": " + reading.error->text();
    return result;
  }
  result.list = std::move(reading.list);
  return result;
}

}  // namespace tindrel::app
