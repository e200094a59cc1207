#include "engine/engine_input.h"

#include <algorithm>
#include <cmath>

#include "model/number_format.h"

namespace tindrel::engine {

using model::Json;

const char* wallName(Wall wall) {
  switch (wall) {
    case Wall::south:
      return "south";
    case Wall::north:
      return "north";
    case Wall::west:
      return "west";
    case Wall::east:
      return "east";
  }
  return "south";
}

std::optional<Wall> wallFromName(const std::string& name) {
  for (const Wall w : kWallOrder) {
    if (name == wallName(w)) return w;
  }
  return std::nullopt;
}

namespace {

// A number within ±limit, or nothing.
std::optional<double> usable(const Json& record, const char* key, double limit) {
  const auto v = model::numberAt(record, key);
  if (!v || !(std::fabs(*v) <= limit)) return std::nullopt;
  return v;
}

// "Absent or 0" fallback with a usable-range check.
double orFallback(const Json& record, const char* key, double fallback, double limit) {
  const auto v = usable(record, key, limit);
  return (v && *v != 0.0) ? *v : fallback;
}

// "Absent" fallback: an explicit 0 stays 0.
double ifAbsent(const Json& record, const char* key, double fallback, double limit) {
  return usable(record, key, limit).value_or(fallback);
}

// A layout spacing in feet; absent, non-positive and unusably small ones fall back to 16 in.
double spacingFeet(const Json& record, const char* key) {
  const double v = orFallback(record, key, 16, kMaxUsableInches);
  return (v >= kMinUsableSpacing ? v : 16) / 12.0;
}

DoorEntry readDoor(const Json& entry) {
  DoorEntry d;
  d.wallText = model::stringOrFallback(entry, "wall", "south");
  d.width = orFallback(entry, "width", 36, kMaxUsableInches);
  d.height = orFallback(entry, "height", 72, kMaxUsableInches);
  d.centerPct = orFallback(entry, "x_center_pct", 50, kMaxUsablePercent);
  d.isDouble = model::stringAt(entry, "type").value_or("") == "double";
  d.swingRight = model::stringAt(entry, "swing").value_or("") == "right";
  d.gable = model::boolAt(entry, "gable").value_or(false);
  const double sill = orFallback(entry, "sill_height", 0, kMaxUsableInches);
  if (sill != 0) d.sillHeight = sill;
  return d;
}

double gridCount(const Json& entry, const char* key) {
  return orFallback(entry, key, 1, kMaxGridCount);
}

WindowEntry readWindow(const Json& entry) {
  WindowEntry w;
  w.wallText = model::stringOrFallback(entry, "wall", "east");
  w.width = orFallback(entry, "width", 18, kMaxUsableInches);
  w.height = orFallback(entry, "height", 22, kMaxUsableInches);
  w.sillHeight = orFallback(entry, "sill_height", 48, kMaxUsableInches);
  w.centerPct = orFallback(entry, "x_center_pct", 50, kMaxUsablePercent);
  w.gable = model::boolAt(entry, "gable").value_or(false);
  const Json* operable = model::valueAt(entry, "operable");
  w.operable = !(operable != nullptr && operable->is_boolean() && !operable->get<bool>());
  w.gridCols = gridCount(entry, "grid_cols");
  w.gridRows = gridCount(entry, "grid_rows");
  return w;
}

const Json& listAt(const Json& record, const char* key) {
  static const Json empty = Json::array();
  const Json* v = model::valueAt(record, key);
  return (v != nullptr && v->is_array()) ? *v : empty;
}

}  // namespace

EngineInput readEngineInput(const model::ShedConfig& record) {
  EngineInput in;
  in.width = orFallback(record, "WIDTH", 10, kMaxUsableLength);
  in.depth = orFallback(record, "DEPTH", 12, kMaxUsableLength);
  in.wallHeight = orFallback(record, "WALL_HEIGHT", 8, kMaxUsableLength);
  in.roofPitch = orFallback(record, "ROOF_PITCH", 5, kMaxUsablePitch);
  in.overhangEave = ifAbsent(record, "OVERHANG_EAVE", 1, kMaxUsableLength);
  in.overhangRake = ifAbsent(record, "OVERHANG_RAKE", 0.5, kMaxUsableLength);
  in.roofType = model::stringOrFallback(record, "ROOF_TYPE", "gable");
  in.studSpacing = spacingFeet(record, "STUD_SPACING");
  in.rafterSpacing = spacingFeet(record, "RAFTER_SPACING");
  in.rafterSize = model::stringOrFallback(record, "RAFTER_SIZE", "2x6");
  in.gussetThickness = orFallback(record, "GUSSET_THICKNESS", 0.5, kMaxUsableInches) / 12.0;
  in.ridgePosition =
      std::clamp(orFallback(record, "RIDGE_POSITION", 0.5, kMaxUsableLength), 0.1, 0.9);
  in.maxPlateLength = orFallback(record, "MAX_PLATE_LENGTH", 0, kMaxUsableLength);
  in.sidingIsT111 = model::stringAt(record, "SIDING").value_or("") == "T1-11";
  const Json* trim = model::valueAt(record, "TRIM");
  in.trim = !(trim != nullptr && trim->is_boolean() && !trim->get<bool>());
  for (const Json& d : listAt(record, "DOORS")) {
    if (d.is_object()) in.doors.push_back(readDoor(d));
  }
  for (const Json& w : listAt(record, "WINDOWS")) {
    if (w.is_object()) in.windows.push_back(readWindow(w));
  }
  return in;
}

namespace {
void checkBound(const Json& object, const char* key, double limit, const std::string& where,
                std::vector<std::string>& out) {
  const auto v = model::numberAt(object, key);
  if (v && !(std::fabs(*v) <= limit)) {
    out.push_back(where + key + " " + model::shortestDecimal(*v) + " is beyond the usable ±" +
                  model::shortestDecimal(limit) + "; it is read as absent");
  }
}
}  // namespace

std::vector<std::string> describeUnusableValues(const model::ShedConfig& record) {
  std::vector<std::string> out;
  for (const char* key : {"WIDTH", "DEPTH", "WALL_HEIGHT", "OVERHANG_EAVE", "OVERHANG_RAKE",
                          "RIDGE_POSITION", "MAX_PLATE_LENGTH"}) {
    checkBound(record, key, kMaxUsableLength, "", out);
  }
  checkBound(record, "ROOF_PITCH", kMaxUsablePitch, "", out);
  for (const char* key : {"STUD_SPACING", "RAFTER_SPACING", "GUSSET_THICKNESS"}) {
    checkBound(record, key, kMaxUsableInches, "", out);
  }
  for (const char* key : {"STUD_SPACING", "RAFTER_SPACING"}) {
    const auto v = model::numberAt(record, key);
    if (v && *v > 0 && *v < kMinUsableSpacing) {
      out.push_back(std::string(key) + " " + model::shortestDecimal(*v) + " is below the usable " +
                    model::shortestDecimal(kMinUsableSpacing) + " in; it is read as absent");
    }
  }
  for (const char* list : {"DOORS", "WINDOWS"}) {
    const Json& entries = listAt(record, list);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const std::string where = std::string(list) + "[" + std::to_string(i) + "].";
      for (const char* key : {"width", "height", "sill_height"}) {
        checkBound(entries[i], key, kMaxUsableInches, where, out);
      }
      checkBound(entries[i], "x_center_pct", kMaxUsablePercent, where, out);
      for (const char* key : {"grid_cols", "grid_rows"}) {
        checkBound(entries[i], key, kMaxGridCount, where, out);
      }
    }
  }
  return out;
}

}  // namespace tindrel::engine
