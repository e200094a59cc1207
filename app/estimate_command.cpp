#include <ostream>

#include "commands.h"
#include "engine/framing.h"
#include "exit_status.h"
#include "materials/estimate_text.h"
#include "materials/materials_estimate.h"

namespace tindrel::app {

int runEstimateCommand(const model::ShedConfig& record, EstimateFormat format, std::ostream& out) {
  // The estimate prices the cut list of the building the engine frames for this record; it
  // needs the layout, not the triangles.
  const engine::FramingResult framing = engine::buildFraming(record, engine::BuildScope::cutList);
  const materials::MaterialsEstimate estimate =
      materials::calculateMaterials(framing.members, record);
  switch (format) {
    case EstimateFormat::table:
      out << materials::formatEstimateTable(estimate);
      break;
    case EstimateFormat::csv:
      out << materials::formatEstimateCsv(estimate);
      break;
    case EstimateFormat::json:
      out << materials::formatEstimateJson(estimate).dump(2) << '\n';
      break;
  }
  return kExitOk;
}

}  // namespace tindrel::app
