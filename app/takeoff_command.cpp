#include <ostream>

#include "commands.h"
#include "engine/framing.h"
#include "materials/takeoff.h"
#include "materials/takeoff_text.h"

namespace tindrel::app {

int runTakeoffCommand(const model::ShedConfig& record, EstimateFormat format, double kerf,
                      std::ostream& out) {
  // The member list comes from the layout; no triangle is needed.
  const engine::FramingResult framing = engine::buildFraming(record, engine::BuildScope::cutList);
  const materials::Takeoff takeoff = materials::makeTakeoff(framing.memberList, kerf);
  switch (format) {
    case EstimateFormat::table:
      out << materials::formatTakeoffTable(takeoff);
      break;
    case EstimateFormat::csv:
      out << materials::formatTakeoffCsv(takeoff);
      break;
    case EstimateFormat::json:
      out << materials::formatTakeoffJson(takeoff).dump(2) << '\n';
      break;
  }
  return 0;
}

}  // namespace tindrel::app
