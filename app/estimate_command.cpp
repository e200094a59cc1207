#include <ostream>

#include "commands.h"
#include "engine/framing.h"
#include "exit_status.h"
#include "materials/bill_of_materials.h"
#include "materials/bill_text.h"
#include "materials/estimate_text.h"
#include "materials/materials_estimate.h"
#include "materials/takeoff.h"

namespace tindrel::app {

namespace {

// The quick estimate prices the cut list of the building the engine frames for this record;
// it needs the layout, not the triangles.
void printBasicEstimate(const model::ShedConfig& record, OutputFormat format, std::ostream& out) {
  const engine::FramingResult framing = engine::buildFraming(record, engine::BuildScope::cutList);
  const materials::MaterialsEstimate estimate =
      materials::calculateMaterials(framing.members, record);
  switch (format) {
    case OutputFormat::table:
      out << materials::formatEstimateTable(estimate);
      break;
    case OutputFormat::csv:
      out << materials::formatEstimateCsv(estimate);
      break;
    case OutputFormat::json:
      out << materials::formatEstimateJson(estimate).dump(2) << '\n';
      break;
  }
}

}  // namespace

int runEstimateCommand(const model::ShedConfig& record, OutputFormat format, bool basic,
                       const materials::PriceList& prices, std::ostream& out) {
  if (basic) {
    printBasicEstimate(record, format, out);
    return kExitOk;
  }
  // The whole build: sheet areas are measured on the drawn panels.
  const engine::FramingResult framing = engine::buildFraming(record);
  const materials::Takeoff takeoff =
      materials::makeTakeoff(framing.memberList, materials::kDefaultKerf, prices);
  const materials::BillOfMaterials bill = materials::makeBill(framing, record, takeoff, prices);
  switch (format) {
    case OutputFormat::table:
      out << materials::formatBillTable(bill);
      break;
    case OutputFormat::csv:
      out << materials::formatBillCsv(bill);
      break;
    case OutputFormat::json:
      out << materials::formatBillJson(bill).dump(2) << '\n';
      break;
  }
  return kExitOk;
}

}  // namespace tindrel::app
