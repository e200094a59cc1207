#pragma once
// The prices in use in the window: the built-in list until the user gives their own, which is
// kept in the profile as the same CSV `tindrel prices` prints and `--prices` reads.
#include <QObject>

#include "materials/price_list.h"
#include "model/key_value_store.h"

namespace tindrel::ui {

class UserPrices : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* kStoreKey = "_sf_prices";

  // Reads the profile's list; one that cannot be read is logged and left in the profile
  // untouched, and the built-in prices are used. The store must outlive this object.
  explicit UserPrices(model::KeyValueStore& store, QObject* parent = nullptr);

  const materials::PriceList& list() const { return list_; }
  // Puts `list` in use and keeps it in the profile. False (and nothing changes) when the profile
  // refused the write.
  bool set(const materials::PriceList& list);

 signals:
  void changed();

 private:
  model::KeyValueStore& store_;
  materials::PriceList list_;
};

}  // namespace tindrel::ui
