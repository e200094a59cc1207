#include "model/gambrel_shape.h"

#include <algorithm>

#include "model/catalog.h"
#include "model/number_format.h"
#include "model/record_fields.h"

namespace tindrel::model {

namespace {

constexpr const NumberField* kGambrelFields[] = {
    &fields::kGambrelLowerPitch, &fields::kGambrelUpperPitch, &fields::kGambrelKnee};

bool inRange(double v, const NumberField& field) {
  const ParamMeta* meta = findParamMeta(field.key);
  return v >= meta->min && v <= meta->max;
}

double withinCatalogueRange(const Json& record, const NumberField& field) {
  const double v = readNumber(record, field, Reader::engine);
  return inRange(v, field) ? v : field.engine;
}

}  // namespace

GambrelShape readGambrelShape(const Json& record) {
  GambrelShape shape;
  shape.lowerPitch = withinCatalogueRange(record, fields::kGambrelLowerPitch);
  shape.upperPitch = withinCatalogueRange(record, fields::kGambrelUpperPitch);
  shape.knee = withinCatalogueRange(record, fields::kGambrelKnee);
  return shape;
}

std::vector<std::string> describeGambrelFallbacks(const Json& record) {
  std::vector<std::string> out;
  for (const NumberField* field : kGambrelFields) {
    const double v = readNumber(record, *field, Reader::engine);
    if (inRange(v, *field)) continue;
    const ParamMeta* meta = findParamMeta(field->key);
    out.push_back(std::string(field->key) + " " + shortestDecimal(v) + " is outside " +
                  shortestDecimal(meta->min) + " to " + shortestDecimal(meta->max) +
                  "; it is read as " + shortestDecimal(field->engine));
  }
  return out;
}

double gambrelRise(const GambrelShape& shape, double width, double x) {
  const double half = width / 2;
  // Symmetric about the ridge line: measure from the nearer eave wall.
  const double run = std::clamp(std::min(x, width - x), 0.0, std::max(half, 0.0));
  const double kneeRun = shape.knee * half;
  if (run <= kneeRun) return shape.lowerPitch / 12 * run;
  return shape.lowerPitch / 12 * kneeRun + shape.upperPitch / 12 * (run - kneeRun);
}

}  // namespace tindrel::model
