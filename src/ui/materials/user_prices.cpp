#include "ui/materials/user_prices.h"

#include <QtGlobal>

#include "materials/price_list_csv.h"

namespace tindrel::ui {

UserPrices::UserPrices(model::KeyValueStore& store, QObject* parent)
    : QObject(parent), store_(store), list_(materials::defaultPriceList()) {
  const auto text = store_.get(kStoreKey);
  if (!text) return;
  materials::PriceListReading reading = materials::readPriceList(*text);
  if (reading.list) {
    list_ = std::move(*reading.list);
    return;
  }
  qWarning("Your price list in the profile (%s) cannot be read: %s; the built-in prices are used",
           kStoreKey, reading.error->text().c_str());
}

bool UserPrices::set(const materials::PriceList& list) {
  if (!store_.set(kStoreKey, materials::writePriceList(list))) return false;
  list_ = list;
  emit changed();
  return true;
}

}  // namespace tindrel::ui
