#include "commands.h"
#include "engine/framing.h"
#include "exit_status.h"
#include "framing_json.h"

namespace tindrel::app {

int runFramingCommand(const model::ShedConfig& record, std::ostream& out) {
  writeFramingJson(out, engine::buildFraming(record));
  return kExitOk;
}

}  // namespace tindrel::app
