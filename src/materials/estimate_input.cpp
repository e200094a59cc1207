#include "materials/estimate_input.h"

#include <cmath>
#include <optional>

#include "engine/engine_input.h"

namespace tindrel::materials {

using model::Json;

namespace {

std::optional<double> usable(const Json& object, const char* key, double limit) {
  const auto v = model::numberAt(object, key);
  if (!v || !(std::fabs(*v) <= limit)) return std::nullopt;
  return v;
}

// "Absent or 0" falls back.
double orFallback(const Json& object, const char* key, double fallback, double limit) {
  const auto v = usable(object, key, limit);
  return (v && *v != 0.0) ? *v : fallback;
}

// Only "absent" falls back; an explicit 0 stays 0.
double ifAbsent(const Json& object, const char* key, double fallback, double limit) {
  return usable(object, key, limit).value_or(fallback);
}

const Json& listAt(const Json& record, const char* key) {
  static const Json empty = Json::array();
  const Json* v = model::valueAt(record, key);
  return (v != nullptr && v->is_array()) ? *v : empty;
}

EstimateDoor readDoor(const Json& entry) {
  EstimateDoor d;
  d.width = orFallback(entry, "width", 36, engine::kMaxUsableInches);
  d.height = orFallback(entry, "height", 72, engine::kMaxUsableInches);
  d.isDouble = model::stringAt(entry, "type").value_or("") == "double";
  return d;
}

EstimateWindow readWindow(const Json& entry) {
  EstimateWindow w;
  w.width = orFallback(entry, "width", 18, engine::kMaxUsableInches);
  w.height = orFallback(entry, "height", 23, engine::kMaxUsableInches);
  return w;
}

}  // namespace

EstimateInput readEstimateInput(const model::ShedConfig& record) {
  EstimateInput in;
  in.width = orFallback(record, "WIDTH", 10, engine::kMaxUsableLength);
  in.depth = orFallback(record, "DEPTH", 12, engine::kMaxUsableLength);
  in.wallHeight = orFallback(record, "WALL_HEIGHT", 8, engine::kMaxUsableLength);
  in.roofPitch = orFallback(record, "ROOF_PITCH", 6, engine::kMaxUsablePitch);
  in.overhangRake = ifAbsent(record, "OVERHANG_RAKE", 0.5, engine::kMaxUsableLength);
  in.overhangEave = ifAbsent(record, "OVERHANG_EAVE", 1, engine::kMaxUsableLength);
  in.sidingName = model::stringOrFallback(record, "SIDING", "T1-11");
  in.sidingIsT111 = model::stringAt(record, "SIDING").value_or("") == "T1-11";
  for (const Json& d : listAt(record, "DOORS")) {
    if (d.is_object()) in.doors.push_back(readDoor(d));
  }
  for (const Json& w : listAt(record, "WINDOWS")) {
    if (w.is_object()) in.windows.push_back(readWindow(w));
  }
  return in;
}

}  // namespace tindrel::materials
