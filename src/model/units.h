#pragma once
// The units preference and how lengths are written in it.
#include <string>
#include <string_view>

#include "model/key_value_store.h"
#include "model/record.h"

namespace tindrel::model {

enum class Units { Feet, Inches, Metres };

inline constexpr const char* kUnitsKey = "_sf_units";

// "in" and "m" name inches and metres; anything else, absence included, means feet.
Units parseUnits(std::string_view text);
// "ft", "in" or "m".
std::string_view unitsId(Units units);

// The stored preference, feet when absent.
Units loadUnits(const KeyValueStore& store);
// False when the store refused the write.
bool storeUnits(KeyValueStore& store, Units units);

// `value` with exactly `decimals` decimals; a value exactly halfway rounds away from zero, as a
// calculator would (1.005 is not halfway in binary, 0.125 is).
std::string fixedDecimals(double value, int decimals);

// A slider value label: lengths in the chosen unit (10', 120", 3.05m), the pitch as "5/12",
// every other key as the bare number.
std::string formatVal(std::string_view key, double value, Units units);

// The footprint shown at the bottom left of the 3D view: 10' × 16', 120" × 192",
// 3.05m × 4.88m. WIDTH falls back to 10 and DEPTH to 16.
std::string dimensionOverlayText(const ShedConfig& record, Units units);

}  // namespace tindrel::model
