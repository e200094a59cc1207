#pragma once
// The headless subcommands. Each returns the process exit status: 0 success, 1 unusable
// input (with one line on standard error).
#include <iosfwd>

#include "cli_options.h"
#include "model/record.h"

namespace tindrel::app {

int runEstimateCommand(const model::ShedConfig& record, EstimateFormat format, std::ostream& out);
// The lumber takeoff: member list, shopping list and cutting plan; the kerf in inches.
int runTakeoffCommand(const model::ShedConfig& record, EstimateFormat format, double kerf,
                      std::ostream& out);
int runFramingCommand(const model::ShedConfig& record, std::ostream& out);
// Draws the design headless into a PNG file.
int runRenderCommand(const model::ShedConfig& record, const RenderOptions& options);

}  // namespace tindrel::app
