#include "commands.h"
#include "engine/engine_input.h"
#include "engine/framing.h"
#include "exit_status.h"
#include "framing_json.h"

namespace tindrel::app {

int runFramingCommand(const model::ShedConfig& record, std::ostream& out) {
  // Gable and shed roofs keep the output they have always had; a gambrel's knees and broken
  // outline are not in its three heights, so they are written out.
  const bool gambrel = engine::readEngineInput(record).roofType == "gambrel";
  writeFramingJson(out, engine::buildFraming(record), gambrel);
  return kExitOk;
}

}  // namespace tindrel::app
