#include <ostream>

#include "commands.h"
#include "engine/framing.h"
#include "exit_status.h"
#include "materials/takeoff.h"
#include "materials/takeoff_text.h"

namespace tindrel::app {

int runTakeoffCommand(const model::ShedConfig& record, OutputFormat format, double kerf,
                      const materials::PriceList& prices, std::ostream& out) {
  // The whole build: the sheet areas are measured on the drawn panels.
  const engine::FramingResult framing = engine::buildFraming(record);
  const materials::Takeoff takeoff = materials::makeTakeoff(framing.memberList, kerf, prices);
  switch (format) {
    case OutputFormat::table:
      out << materials::formatTakeoffTable(takeoff);
      break;
    case OutputFormat::csv:
      out << materials::formatTakeoffCsv(takeoff);
      break;
    case OutputFormat::json:
      out << materials::formatTakeoffJson(takeoff).dump(2) << '\n';
      break;
  }
  return kExitOk;
}

}  // namespace tindrel::app
