#include "commands.h"
#include "engine/framing.h"
#include "framing_json.h"

namespace tindrel::app {

int runFramingCommand(const model::ShedConfig& record, std::ostream& out) {
  writeFramingJson(out, engine::buildFraming(record));
  return 0;
}

}  // namespace tindrel::app
