#include <ostream>

#include "commands.h"
#include "exit_status.h"
#include "structure/check_text.h"
#include "structure/structure_check.h"

namespace tindrel::app {

int runCheckCommand(const model::ShedConfig& record, OutputFormat format, std::ostream& out) {
  const structure::StructureCheck check = structure::checkStructure(record);
  if (format == OutputFormat::json) {
    out << structure::checkJson(check).dump(2) << '\n';
  } else {
    out << structure::checkTable(check);
  }
  return check.pass ? kExitOk : kExitCheckFailed;
}

}  // namespace tindrel::app
