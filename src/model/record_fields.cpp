#include "model/record_fields.h"

#include <cmath>

namespace tindrel::model {

std::optional<double> usableNumber(const Json& object, const NumberField& field) {
  const auto v = numberAt(object, field.key);
  if (!v || !(std::fabs(*v) <= field.bound)) return std::nullopt;
  return v;
}

double readNumber(const Json& object, const NumberField& field, Reader reader) {
  const auto v = usableNumber(object, field);
  if (!v || (field.when == FallsBackWhen::absentOrZero && *v == 0.0)) {
    return field.fallbackFor(reader);
  }
  return *v;
}

ShedShape readShedShape(const Json& record, Reader reader) {
  ShedShape s;
  s.width = readNumber(record, fields::kWidth, reader);
  s.depth = readNumber(record, fields::kDepth, reader);
  s.wallHeight = readNumber(record, fields::kWallHeight, reader);
  s.roofPitch = readNumber(record, fields::kRoofPitch, reader);
  s.overhangEave = readNumber(record, fields::kOverhangEave, reader);
  s.overhangRake = readNumber(record, fields::kOverhangRake, reader);
  return s;
}

const Json& listAt(const Json& record, std::string_view key) {
  static const Json empty = Json::array();
  const Json* v = valueAt(record, key);
  return (v != nullptr && v->is_array()) ? *v : empty;
}

std::vector<const Json*> openingEntries(const Json& record, std::string_view key) {
  std::vector<const Json*> entries;
  for (const Json& entry : listAt(record, key)) {
    if (entry.is_object()) entries.push_back(&entry);
  }
  return entries;
}

bool sidingIsT111(const Json& record) {
  return stringAt(record, "SIDING").value_or("") == "T1-11";
}

}  // namespace tindrel::model
